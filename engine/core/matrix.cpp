/*
 * Builds, multiplies and inverts 4 x 4 matrices. Row r of column c is m[4 * c + r], the layout of
 * glm too, so the 16 floats are copied across unchanged.
 */
#include "engine/core/matrix.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace tamberlode {
namespace {

Matrix FromGlm(const glm::mat4& source) {
    Matrix matrix;
    std::copy_n(glm::value_ptr(source), matrix.m.size(), matrix.m.begin());
    return matrix;
}

}  // namespace

Matrix Matrix::Place(Vector3 position, Rotation rotation, Vector3 scale) {
    const glm::mat3 turn =
        glm::mat3_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    // Scaling the columns of the rotation makes the scale act first, along the object's own axes.
    const glm::vec3 x = turn[0] * scale.x;
    const glm::vec3 y = turn[1] * scale.y;
    const glm::vec3 z = turn[2] * scale.z;
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0,  //
             position.x, position.y, position.z, 1}};
}

// By hand, in a form that compilers turn into vector instructions.
Matrix Matrix::operator*(const Matrix& first) const {
    Matrix product;
    for (int column = 0; column < 16; column += 4) {
        // Each column of the product is this matrix applied to the same column of `first`.
        const float* by = &first.m[column];
        for (int row = 0; row < 4; ++row) {
            product.m[column + row] =
                m[row] * by[0] + m[4 + row] * by[1] + m[8 + row] * by[2] + m[12 + row] * by[3];
        }
    }
    return product;
}

Vector3 Matrix::Normal(Vector3 normal) const {
    const Vector3 x = Direction(kRight);
    const Vector3 y = Direction(kUp);
    const Vector3 z = Direction(kForward);
    // Cross products of the columns keep normals upright without an inverse. Scaled by (2, 1, 1),
    // the normal (1, 1, 0) turns to (1, 2, 0), still at right angles to the surface direction (1,
    // -1, 0), now (2, -1, 0).
    const Vector3 turned = y.Cross(z) * normal.x + z.Cross(x) * normal.y + x.Cross(y) * normal.z;
    const float length = turned.length();
    return length > 0 ? turned / length : Vector3{};
}

std::optional<Matrix> Matrix::inverse() const {
    const glm::mat4 source = glm::make_mat4(m.data());
    // Besides zero this refuses infinite, not-a-number and subnormal determinants.
    if (!std::isnormal(glm::determinant(source))) return std::nullopt;
    return FromGlm(glm::inverse(source));
}

}  // namespace tamberlode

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
    glm::mat4 placed = glm::mat4_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    placed[0] *= scale.x;
    placed[1] *= scale.y;
    placed[2] *= scale.z;
    placed[3] = {position.x, position.y, position.z, 1};
    return FromGlm(placed);
}

Matrix Matrix::operator*(const Matrix& first) const {
    return FromGlm(glm::make_mat4(m.data()) * glm::make_mat4(first.m.data()));
}

Vector3 Matrix::Normal(Vector3 normal) const {
    const Vector3 x = Direction(kRight);
    const Vector3 y = Direction(kUp);
    const Vector3 z = Direction(kForward);
    const Vector3 turned = y.Cross(z) * normal.x + z.Cross(x) * normal.y + x.Cross(y) * normal.z;
    const float length = turned.length();
    return length > 0 ? turned / length : Vector3{};
}

std::optional<Matrix> Matrix::inverse() const {
    const glm::mat4 source = glm::make_mat4(m.data());
    if (!std::isnormal(glm::determinant(source))) return std::nullopt;
    return FromGlm(glm::inverse(source));
}

}  // namespace tamberlode

/*
 * Checks the digests of text, files and described objects, whose hex form writes a byte below 16
 * as one digit instead of two. WithoutLeadingZeros turns the standard digests into that form, so
 * the known vectors can serve as expected values. Vault and Safe have the same field, so their
 * digests can differ only through the class.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/core/type_of.h"
#include "kits/helpers/md5_utils.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using Vaskel::Framework::Utils::MD5Utils;

// Takes the digest two digits at a time and drops the first of a pair when it is 0: "0cc1" becomes
// "cc1" and "00" becomes "0". The digest must have an even number of digits, as remove_prefix(2)
// needs two to remove.
std::string WithoutLeadingZeros(std::string_view digest) {
    std::string text;
    for (; !digest.empty(); digest.remove_prefix(2)) {
        text += digest[0] == '0' ? digest.substr(1, 1) : digest.substr(0, 2);
    }
    return text;
}

TEST(MD5Tool, MatchesTheVectorsOfRfc1321) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}};
    const TempFolder folder;
    for (const auto& [message, digest] : vectors) {
        files::Replace(folder / "file", message);
        EXPECT_EQ(MD5Tool::GetMD5(message), WithoutLeadingZeros(digest));
        EXPECT_EQ(MD5Tool::GetFileMD5(folder / "file"), WithoutLeadingZeros(digest));
    }
    EXPECT_EQ(MD5Tool::GetFileMD5(folder / "missing"), "");
}

TEST(MD5Tool, KeepsItsStoredForms) {
    // The bytes 00, 04 and 09 of the standard digest shrink to 0, 4 and 9, which leaves 29 digits
    // instead of 32.
    EXPECT_EQ(MD5Tool::GetMD5({}), "d41d8cd98f0b24e980998ecf8427e");
    // Its first six bytes give the sums 593, 415, 640 and 577, of which the last wraps.
    EXPECT_EQ(MD5Tool::ToHash(""), 593 + (415 << 8) + (640 << 16) + (65 << 24));
}

struct Vault {
    int _secret = 0;

    DESCRIBE(Vault, void, _secret)
};

struct Safe {
    int _secret = 0;

    DESCRIBE(Safe, void, _secret)
};

TEST(MD5Tool, TellsObjectsApartByClassAndByEveryField) {
    const auto digest = [](const auto& object) {
        return MD5Utils::GetObjectMD5(PointerTo(object));
    };
    EXPECT_EQ(digest(Vault{1}), digest(Vault{1}));
    EXPECT_NE(digest(Vault{1}), digest(Vault{2}));
    EXPECT_NE(digest(Vault{1}), digest(Safe{1}));
    EXPECT_NE(MD5Utils::GetObjectMD5Hash(PointerTo(Vault{1})),
              MD5Utils::GetObjectMD5Hash(PointerTo(Vault{2})));
    EXPECT_THROW(digest(std::pair(1, 2)), CastError);

    const LogSpy log;
    EXPECT_EQ(MD5Tool::GetObjectMD5({}), "");
    EXPECT_THAT(log.problems(), testing::ElementsAre("obj is Null !"));
}

}  // namespace
}  // namespace tamberlode

/*
 * Starts Google Mock and registers the kit types before running the tests.
 */
#include <gmock/gmock.h>

#include "kits/types.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    tamberlode::RegisterKitTypes();
    return RUN_ALL_TESTS();
}

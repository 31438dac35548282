/*
 * Sets up GoogleMock and registers the framework's types before running the tests.
 */
#include <gmock/gmock.h>

#include "framework/types.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    tamberlode::RegisterFrameworkTypes();
    return RUN_ALL_TESTS();
}

// The designer's tests run in one Qt application on the offscreen platform: the model's
// operations need none, the canvas its widgets.

#include "widgets/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    widgets::Application app(argc, argv);
    return RUN_ALL_TESTS();
}

#include <QApplication>
#include <gtest/gtest.h>

// The widget tests need one QApplication for the whole run. They never need
// a display: unless told otherwise they use the offscreen platform, also when
// CTest lists them at build time.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

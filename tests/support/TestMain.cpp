// Entry point of the GoogleTest executables: the Qt application object first (settings, text
// codecs and, for the areas that lay out text, the offscreen GUI), then every test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#ifdef LETTERFALL_TEST_WITH_GUI
#include <QGuiApplication>
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
#ifdef LETTERFALL_TEST_WITH_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QCoreApplication::setOrganizationName(QStringLiteral("Letterfall"));
    QCoreApplication::setApplicationName(QStringLiteral("LetterfallTests"));
    return RUN_ALL_TESTS();
}

/*
 * Maps the program's icon names to images, preferring the desktop theme's icon for names with a
 * freedesktop equivalent and falling back to the bundled SVG.
 */
#include "app/AppIcons.h"

#include <QHash>

using namespace Qt::StringLiterals;

// Q_INIT_RESOURCE cannot be used inside a namespace, so the call lives in this file-scope
// function, which the namespace function forwards to.
static void initLetterfallResources()
{
    Q_INIT_RESOURCE(resources);
}

void AppIcons::initResources()
{
    // The static's initializer runs the registration on the first call only.
    static const bool done = [] {
        initLetterfallResources();
        return true;
    }();
    Q_UNUSED(done);
}

QIcon AppIcons::icon(const QString& name)
{
    initResources();
    static const QHash<QString, QString> themeNames{
        {u"new"_s, u"document-new"_s},
        {u"open_folder_empty"_s, u"document-open"_s},
        {u"save"_s, u"document-save"_s},
        {u"add_plus"_s, u"list-add"_s},
        {u"delete_cross"_s, u"list-remove"_s},
        {u"edit_pen"_s, u"document-edit"_s},
        {u"search_glass"_s, u"edit-find"_s},
        {u"find_next1"_s, u"go-down-search"_s},
        {u"send"_s, u"mail-send"_s},
        {u"preferences"_s, u"preferences-system"_s},
        {u"home"_s, u"go-home"_s},
        {u"help"_s, u"help-contents"_s},
        {u"import"_s, u"document-import"_s},
        {u"export"_s, u"document-export"_s},
        {u"reset_brush"_s, u"edit-clear"_s},
    };
    const QIcon own(u":/icons/%1.svg"_s.arg(name));
    const QString theme = themeNames.value(name);
    // For example, "send" asks the theme for "mail-send" and falls back to :/icons/send.svg, while
    // a name missing from the table always gets its resource file.
    return theme.isEmpty() ? own : QIcon::fromTheme(theme, own);
}

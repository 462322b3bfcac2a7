#pragma once

#include <QCoreApplication>
#include <QString>

// A text of a constant table (a window design, a menu, a message) together
// with the context it is translated in, so that a text several windows show
// is translated once. The product's name, empty captions and separators
// carry no context and are shown as they are.
//
// Write translated texts with QVO_TEXT("Context", "English"): the build runs
// lupdate with QVO_TEXT as another spelling of QT_TRANSLATE_NOOP, so the text
// reaches the translators under that context, and a "//:" comment on the line
// before reaches them as their note.
struct UiText {
    const char *source = "";
    const char *context = nullptr;

    constexpr UiText() = default;
    // Implicit, so that an untranslated table text stays a plain literal.
    constexpr UiText(const char *text)
        : source(text)
    {
    }
    constexpr UiText(const char *translationContext, const char *text)
        : source(text)
        , context(translationContext)
    {
    }

    // The text in the user's language, or the English when there is no
    // translation of it.
    QString toString() const
    {
        return context ? QCoreApplication::translate(context, source) : QString::fromUtf8(source);
    }
};

#define QVO_TEXT(context, source) (UiText{context, source})

#pragma once

#include "WorkingWindow.h"
#include "symbols/ImageList.h"

class QCheckBox;
class QPushButton;
class QLabel;
class LinkLabel;

// The window in which the user ticks the traditions to draw from and asks for
// good-luck symbols.
class frmMain : public WorkingWindow
{
    Q_OBJECT
public:
    explicit frmMain(App &app);

    void Form_Load() override;

    // The draw: one random symbol of every ticked tradition, shown in the
    // result window.
    void cmdNext_Click();

    void mnuNext_Click();

    QCheckBox *chkGoodLuck(int index) const { return m_chkGoodLuck[symbolTypeAt(index)]; }
    QPushButton *cmdNext() const { return m_cmdNext; }
    LinkLabel *Label61() const { return m_label61; }
    LinkLabel *lblCobrand() const { return m_lblCobrand; }
    LinkLabel *lblFullBrand() const { return m_lblFullBrand; }

    // The picture lists of the catalog, one per tradition: names and
    // pictures of the symbols, never drawn on the window itself.
    const ImageList IMGIndian{SymbolType::Indian};
    const ImageList IMGChinese{SymbolType::Chinese};
    const ImageList IMGJapanese{SymbolType::Japanese};
    const ImageList IMGEgyptian{SymbolType::Egyptian};
    const ImageList IMGEnglish{SymbolType::English};
    const ImageList IMGArabian{SymbolType::Arabian};
    const ImageList IMGNativeAmerican{SymbolType::NativeAmerican};

    const ImageList &imageList(SymbolType type) const { return *m_imageLists[type]; }

    // The design of the window, for those who lay it out, translate or check it.
    static std::span<const design::Control> designTable();

private:
    PerSymbolType<QCheckBox *> m_chkGoodLuck{};
    QPushButton *m_cmdNext = nullptr;
    LinkLabel *m_label61 = nullptr;
    LinkLabel *m_lblCobrand = nullptr;
    LinkLabel *m_lblFullBrand = nullptr;
    // Whether stderr has heard why a picture could not be shown; it hears it
    // once.
    bool m_toldPictureProblem = false;
    // The seven lists above, in tradition order.
    const PerSymbolType<const ImageList *> m_imageLists{
        &IMGIndian, &IMGChinese, &IMGJapanese, &IMGEgyptian, &IMGEnglish, &IMGArabian, &IMGNativeAmerican,
    };
};

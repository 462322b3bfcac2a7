/*
 * Fills the seven per-tradition description tables with texts in the user's language. The
 * constructor sizes each table to its symbol count plus one. Each Fill method, reached directly or
 * through fillOperation, then writes its tradition's texts into slots 1 to N.
 */
#include "modGoodLuckSymbol.h"

#include "DescriptionTexts.h"

modGoodLuckSymbol::modGoodLuckSymbol()
{
    // The extra slot keeps positions 1-based: Arabian's 2 symbols give 3 slots, and slot 0 stays
    // unused.
    for (SymbolType type : kAllSymbolTypes)
        m_tables[type]->resize(symbolCount(type) + 1);
}

modGoodLuckSymbol::FillOperation modGoodLuckSymbol::fillOperation(SymbolType type)
{
    // This array is ordered like SymbolType, so indexOf(type) picks the matching Fill method.
    static constexpr FillOperation kFills[kSymbolTypeCount] = {
        &modGoodLuckSymbol::FillIndianDesc,         &modGoodLuckSymbol::FillChineseDesc,
        &modGoodLuckSymbol::FillJapaneseDesc,       &modGoodLuckSymbol::FillEgyptianDesc,
        &modGoodLuckSymbol::FillEnglishDesc,        &modGoodLuckSymbol::FillArabianDesc,
        &modGoodLuckSymbol::FillNativeAmericanDesc,
    };
    return kFills[indexOf(type)];
}

void modGoodLuckSymbol::fillTable(QList<QString> &table, SymbolType type)
{
    // Slots 1 to N in ascending order, in the user's language; slot 0 stays
    // as it is.
    for (qsizetype position = 1; position < table.size(); ++position)
        table[position] = descriptionText(type, static_cast<int>(position));
}

void modGoodLuckSymbol::FillIndianDesc()
{
    // fillTable reads the table's own size rather than symbolCount, so it depends on the
    // constructor's sizing.
    fillTable(IndianDesc, SymbolType::Indian);
}

void modGoodLuckSymbol::FillChineseDesc()
{
    fillTable(ChineseDesc, SymbolType::Chinese);
}

void modGoodLuckSymbol::FillJapaneseDesc()
{
    fillTable(JapaneseDesc, SymbolType::Japanese);
}

void modGoodLuckSymbol::FillEgyptianDesc()
{
    fillTable(EgyptianDesc, SymbolType::Egyptian);
}

void modGoodLuckSymbol::FillEnglishDesc()
{
    fillTable(EnglishDesc, SymbolType::English);
}

void modGoodLuckSymbol::FillArabianDesc()
{
    fillTable(ArabianDesc, SymbolType::Arabian);
}

void modGoodLuckSymbol::FillNativeAmericanDesc()
{
    fillTable(NativeAmericanDesc, SymbolType::NativeAmerican);
}

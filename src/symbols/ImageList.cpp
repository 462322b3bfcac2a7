/*
 * Presents one tradition's symbols as a 1-based list by delegating to the catalog; each key is the
 * stored, untranslated name at that position.
 */
#include "ImageList.h"

#include "SymbolCatalog.h"

int ImageList::count() const
{
    return symbolCount(m_type);
}

QString ImageList::key(int position) const
{
    return QString::fromLatin1(SymbolCatalog::names(m_type)[static_cast<std::size_t>(position - 1)]);
}

QPixmap ImageList::picture(int position, qreal devicePixelRatio) const
{
    return SymbolCatalog::picture(m_type, position, devicePixelRatio);
}

/*
 * Holds the result rows in fixed-size chunks and converts each cell between its text and a compact
 * stored form. Row 0 is the header, so data row n sits at index n - 1 and the row count is one
 * more than size_. Writes go through SetRowCell, which picks the compact form or PutAside, and
 * RowCell reverses that choice when reading. A run calls OpenRow first, then SetResults and
 * SetVerdict for the same row. Rows refer to shared_ by index, so its entries may be dropped only
 * once the rows that use them are reset.
 */
#include "listtest/core/ListResultTable.h"

#include <array>
#include <cstring>

namespace {
// Words of a verdict, by code (0 is no word).
constexpr std::array<const char*, 7> kWords {"", "PASS", "FAIL", "P-L", "P-H", "S-L", "S-H"};

// The search starts at 1, so an empty word gives -1 like an unknown one, never the code 0.
int WordCode(const QString& word)
{
    for (int i = 1; i < static_cast<int>(kWords.size()); ++i) {
        if (word == QLatin1String(kWords[i]))
            return i;
    }
    return -1;
}

// The bit of a cell kept aside; columns 2..6 are always shared texts.
int AsideBit(int col)
{
    // Loop and Step take bits 0 and 1, Primary to Verdict bits 2 to 6: seven flags, which fit the
    // one byte of Row::aside.
    if (col <= ResultCol::Step)
        return col;
    return col - ResultCol::Primary + 2;
}

// A count in its plain decimal form ("0", "17", not "017" or "+1"), below 65535.
bool PlainCount(const QString& text, uint16_t* stored)
{
    if (text.isEmpty() || text.size() > 5)
        return false;
    bool ok = false;
    const int n = text.toInt(&ok);
    // Turning the number back into text rejects spellings that would not read back the same, such
    // as "017". The stored value is one higher than the count because 0 marks an empty cell: "0"
    // becomes 1, and the largest accepted count, 65533, becomes 65534. On failure `stored` is left
    // untouched.
    if (!ok || n < 0 || n >= 65534 || QString::number(n) != text)
        return false;
    *stored = static_cast<uint16_t>(n + 1);
    return true;
}

QString SharedKey(const StepRunTexts& t)
{
    // The separator keeps field borders in the key, so "a" followed by an empty text differs from
    // an empty text followed by "a".
    const QChar sep(0x1F);
    return t.function + sep + t.mon1 + sep + t.mon2 + sep + t.freq + sep + t.level;
}

// A template so that it serves const and writable texts alike. Any other column falls through to
// the level, so callers must pass 2..6 only.
template <typename Texts> auto SharedField(Texts& t, int col) -> decltype(&t.function)
{
    switch (col) {
    case ResultCol::Function: return &t.function;
    case ResultCol::Mon1: return &t.mon1;
    case ResultCol::Mon2: return &t.mon2;
    case ResultCol::FreqValue: return &t.freq;
    default: return &t.level;
    }
}
} // namespace

ListResultTable::ListResultTable(QObject* parent)
    : CellTable(kColumns, parent)
{
    // Entry 0 must be the blank texts before any row exists: a zeroed row has index 0 and reads
    // it.
    shared_.push_back(StepRunTexts());
    sharedIndex_.insert(SharedKey(shared_[0]), 0);
    SetRowCount(2);
}

void ListResultTable::SetRowCount(int rows)
{
    // The header is not a stored row; 0 or a negative count leaves no data rows.
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, rows - 1));
    if (wanted == size_)
        return;
    if (wanted > size_) {
        beginInsertRows(QModelIndex(), static_cast<int>(size_), static_cast<int>(wanted) - 1);
        // Growth adds whole chunks of 16384 rows and moves no existing row: 20000 rows need two
        // chunks.
        while (chunks_.size() * kChunkRows < wanted)
            chunks_.push_back(std::make_unique<Row[]>(kChunkRows));
        const std::size_t from = size_;
        size_ = wanted;
        // A chunk kept after an earlier shrink can still hold old rows in its tail, so reused rows
        // are zeroed as well.
        for (std::size_t r = from; r < wanted; ++r)
            std::memset(&At(static_cast<int>(r) + 1), 0, sizeof(Row));
        endInsertRows();
        return;
    }
    beginRemoveRows(QModelIndex(), static_cast<int>(wanted), static_cast<int>(size_) - 1);
    // Removed rows give up their texts in aside_ while their flags can still be read, before the
    // chunks are freed. With nothing kept aside the loop is skipped.
    if (!aside_.isEmpty()) {
        for (std::size_t r = wanted; r < size_; ++r)
            Reset(static_cast<int>(r) + 1);
    }
    size_ = wanted;
    // Rounds up, so 16385 rows keep two chunks and 0 rows keep none.
    chunks_.resize((size_ + kChunkRows - 1) / kChunkRows);
    endRemoveRows();
}

void ListResultTable::Reset(int row)
{
    Row& r = At(row);
    // The flags must be looked at before the memset clears them, or the texts would stay in the
    // hash. A key is row * 16 + column, unique because the 12 columns fit below 16.
    if (r.aside != 0) {
        for (int col = 0; col < kColumns; ++col)
            aside_.remove(static_cast<qint64>(row) * 16 + col);
    }
    std::memset(&r, 0, sizeof(Row));
}

void ListResultTable::Clear()
{
    SetRowCount(2);
    // Row 1 goes back to index 0 before shared_ is cut to its blank entry; otherwise it would
    // point past the end.
    Reset(1);
    aside_.clear();
    shared_.resize(1);
    sharedIndex_.clear();
    sharedIndex_.insert(SharedKey(shared_[0]), 0);
    RowChanged(1, 0, kColumns - 1);
}

uint32_t ListResultTable::Share(const StepRunTexts& texts)
{
    const QString key = SharedKey(texts);
    const auto it = sharedIndex_.constFind(key);
    if (it != sharedIndex_.constEnd())
        return it.value();
    // The index is the size before the push. Entries are not removed until Clear, so indexes held
    // by rows stay valid.
    const uint32_t index = static_cast<uint32_t>(shared_.size());
    shared_.push_back(texts);
    sharedIndex_.insert(key, index);
    return index;
}

void ListResultTable::OpenRow(int row, int loop, const QString& stepText, const StepRunTexts& texts)
{
    if (row < 1)
        return;
    // Grows the table or cuts off every row after this one. The row may have existed already,
    // hence the Reset that follows.
    SetRowCount(row + 1);
    Reset(row);
    Row& r = At(row);
    r.texts = Share(texts);
    const QString loopText = QString::number(loop);
    if (!PlainCount(loopText, &r.loop))
        PutAside(ResultCol::Loop, row, loopText);
    // An empty step text needs no entry aside, since the 0 left by Reset already reads as empty.
    if (!PlainCount(stepText, &r.step) && !stepText.isEmpty())
        PutAside(ResultCol::Step, row, stepText);
    RowChanged(row, 0, kColumns - 1);
}

void ListResultTable::SetResults(int row, const QString& primary, const QString& second, const QString& mon1,
                                 const QString& mon2)
{
    if (row < 1 || row >= RowCount())
        return;
    SetRowCell(ResultCol::Primary, row, primary);
    SetRowCell(ResultCol::Second, row, second);
    SetRowCell(ResultCol::Monitor1, row, mon1);
    SetRowCell(ResultCol::Monitor2, row, mon2);
    RowChanged(row, ResultCol::Primary, ResultCol::Monitor2);
}

void ListResultTable::SetVerdict(int row, const QString& verdict)
{
    SetCell(ResultCol::Verdict, row, verdict);
}

VerdictColour ListResultTable::VerdictColourAt(int row) const
{
    // RowCell indexes the chunks without a bounds check, so the range is tested first.
    if (row < 1 || row >= RowCount())
        return VerdictColour::Black;
    return VerdictColourOf(RowCell(ResultCol::Verdict, row));
}

void ListResultTable::PutAside(int col, int row, const QString& text)
{
    // Flag and hash entry are set together, as RowCell looks in the hash only when the flag is
    // set. Not for columns 2..6, whose shift would be negative.
    At(row).aside |= static_cast<uint8_t>(1u << AsideBit(col));
    aside_.insert(static_cast<qint64>(row) * 16 + col, text);
}

QString ListResultTable::RowCell(int col, int row) const
{
    const Row& r = At(row);
    if (col >= ResultCol::Function && col <= ResultCol::LevelValue) {
        return *SharedField(shared_[r.texts], col);
    }
    if (r.aside & (1u << AsideBit(col)))
        return aside_.value(static_cast<qint64>(row) * 16 + col);
    switch (col) {
    case ResultCol::Loop: return r.loop ? QString::number(r.loop - 1) : QString();
    case ResultCol::Step: return r.step ? QString::number(r.step - 1) : QString();
    case ResultCol::Verdict: {
        // Codes 3 and 6 read "P-L,S-H"; two zeros read as an empty text.
        QString text = QLatin1String(kWords[r.verdict[0]]);
        if (r.verdict[1] != 0)
            text += QLatin1Char(',') + QLatin1String(kWords[r.verdict[1]]);
        return text;
    }
    default: {
        const Slot& s = r.results[col - ResultCol::Primary];
        return QString::fromLatin1(s.text, s.length);
    }
    }
}

void ListResultTable::SetRowCell(int col, int row, const QString& text)
{
    Row& r = At(row);
    const uint8_t bit = static_cast<uint8_t>(col >= ResultCol::Function && col <= ResultCol::LevelValue
                                                 ? 0
                                                 : 1u << AsideBit(col));
    // An older text aside goes first, since its flag would hide the new compact value.
    if (r.aside & bit) {
        r.aside &= static_cast<uint8_t>(~bit);
        aside_.remove(static_cast<qint64>(row) * 16 + col);
    }
    switch (col) {
    case ResultCol::Loop:
    case ResultCol::Step: {
        uint16_t& stored = col == ResultCol::Loop ? r.loop : r.step;
        stored = 0;
        if (!text.isEmpty() && !PlainCount(text, &stored))
            PutAside(col, row, text);
        return;
    }
    case ResultCol::Function:
    case ResultCol::Mon1:
    case ResultCol::Mon2:
    case ResultCol::FreqValue:
    case ResultCol::LevelValue: {
        // Works on a copy, because other rows may share the entry; this row alone moves to the
        // changed texts.
        StepRunTexts t = shared_[r.texts];
        *SharedField(t, col) = text;
        r.texts = Share(t);
        return;
    }
    case ResultCol::Verdict: {
        r.verdict[0] = r.verdict[1] = 0;
        if (text.isEmpty())
            return;
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        const int first = WordCode(comma < 0 ? text : text.left(comma));
        const int second = comma < 0 ? 0 : WordCode(text.mid(comma + 1));
        // Only one or two known words are stored as codes. "P-L,S-L,S-H" goes aside, because the
        // part after its first comma is not a single word.
        if (first > 0 && second >= 0 && !(comma >= 0 && second == 0)) {
            r.verdict[0] = static_cast<uint8_t>(first);
            r.verdict[1] = static_cast<uint8_t>(second);
        } else {
            PutAside(col, row, text);
        }
        return;
    }
    default: {
        Slot& s = r.results[col - ResultCol::Primary];
        s.length = 0;
        // Up to 15 Latin-1 characters fit, with no closing zero because the length is stored. A
        // longer text goes aside whole and is not cut.
        bool fits = text.size() <= static_cast<qsizetype>(sizeof s.text);
        for (qsizetype i = 0; fits && i < text.size(); ++i)
            fits = text.at(i).unicode() <= 0xFF;
        if (!fits) {
            PutAside(col, row, text);
            return;
        }
        for (qsizetype i = 0; i < text.size(); ++i)
            s.text[i] = static_cast<char>(text.at(i).unicode());
        s.length = static_cast<uint8_t>(text.size());
        return;
    }
    }
}

/*
 * Turns the step table into the text of a list set-up file and such a text back into steps. Going
 * out, Save settles the name, puts it into the header and has FileBytes join the header block, the
 * step section and the end line. Coming in, Open runs Read, Parse and Apply in that order; a
 * Parsed carries the steps, the warning and the permission to change the table between them. Both
 * directions rest on 20 whitespace-separated tokens a step, so a change to the columns concerns
 * StepLine, Parse and the two arrays below together.
 */
#include "listtest/core/ListSetupFile.h"

#include "listtest/core/StepNominal.h"
#include "listtest/core/StepTable.h"
#include "platform/core/Convert.h"
#include "platform/core/RegularFile.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace ListSetupFile {

namespace {
// Runs parallel to kLabels: entries 0 to 17 are the table's columns, 18 is the nominal and 19 its
// unit. Parse counts tokens and never looks at widths, so the number of entries matters to reading
// while a width does not.
constexpr int kWidths[20] = {6, 9, 10, 11, 11, 12, 11, 11, 12, 7, 14, 14, 11, 7, 13, 13, 11, 11, 9, 7};
constexpr const char* kLabels[20] = {
    "Step",       "Function",   "Freq_Type", "Freq_Value",    "Level_Type",    "Level_Value", "Limit_Type",
    "Limit_Mode", "(null)",     "Unit",      "Primary_Lower", "Primary_Upper", "(null)",      "Unit",
    "Second_Lower", "Second_Upper", "Monitor(1)", "Monitor(2)", "Nominal", "Unit",
};
const QString kMarker = QStringLiteral("**********List_Setup**********");
const QString kEnd = QStringLiteral("**********END**********");
const QString kNull = QStringLiteral("(null)");
constexpr int kTokensPerStep = 20;
constexpr int kStepNumberLimit = 10; // a longer first token ends the steps (the next section's marker)
// A thousand steps take about 230 KB; reading more than this of a file cannot add a step.
constexpr qint64 kMaxReadBytes = qint64(16) << 20;

// An empty cell written as blanks would vanish when Parse splits at whitespace, and the later
// columns would shift left; the visible token holds its place.
QString OrNull(const QString& text) { return text.isEmpty() ? kNull : text; }

QByteArray StepLine(const StepTable& table, int row)
{
    std::array<QString, kTokensPerStep> texts;
    for (int c = 0; c < StepTable::kColumns; ++c)
        texts[c] = OrNull(table.Cell(c, row));
    // A step without a nominal keeps these two, and Parse reads them back as nominal 0 and unit 0.
    texts[18] = texts[19] = kNull;
    // The row bound keeps the index within 1 to kMaxSteps, the range Apply clears in the same two
    // arrays.
    if (Nominal::NeedsNominal(table.Cell(16, row), table.Cell(17, row)) && row <= StepTable::kMaxSteps) {
        const Nominal::Family family = Nominal::FamilyOf(table.Cell(1, row));
        texts[18] = Nominal::Text(table.StepNominal[row]);
        texts[19] = Nominal::FileUnitName(family, table.StepNomUnit[row]);
    }
    return FileText::Row(kWidths, texts);
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// A token quoted in a warning, cut to a readable length.
QString Quoted(const QByteArray& token)
{
    // A token of 25 characters shows its first 20 and three dots.
    QString t = QString::fromLatin1(token.left(20));
    if (token.size() > 20)
        t += QStringLiteral("...");
    return QStringLiteral("''") + t + QStringLiteral("''");
}

QString At(const QString& path, int line) { return QStringLiteral("\n%1 , line %2").arg(Native(path)).arg(line); }

// Whitespace-separated tokens with the line each begins on; any length, never
// past the end of the bytes.
class Tokens {
public:
    // Keeps a reference to the bytes, not a copy, so the array must outlive the reader.
    explicit Tokens(const QByteArray& bytes) : bytes_(bytes) {}
    bool Next(QByteArray* token)
    {
        const qsizetype n = bytes_.size();
        // Line feeds are counted in this loop alone, which is enough because a token ends at
        // whitespace and cannot contain one. CR is skipped uncounted, so a CR LF pair is one line.
        while (pos_ < n && IsSpace(bytes_[pos_])) {
            if (bytes_[pos_] == '\n')
                ++line_;
            ++pos_;
        }
        if (pos_ >= n)
            return false;
        // Reached only when there is a token, so after a failed Next the line of the last token
        // still stands and Parse can name it for a file that stops early.
        tokenLine_ = line_;
        const qsizetype begin = pos_;
        while (pos_ < n && !IsSpace(bytes_[pos_]))
            ++pos_;
        *token = bytes_.mid(begin, pos_ - begin);
        return true;
    }
    // The line of the last token read.
    int Line() const { return tokenLine_; }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
    int line_ = 1;
    int tokenLine_ = 1;
};

Parsed Refused(const QString& warning) { return {false, {}, warning}; }
} // namespace

QByteArray StepSection(const StepTable& table)
{
    QByteArray bytes = FileText::Line(FileText::Field(kMarker, 30));
    std::array<QString, kTokensPerStep> labels;
    for (int i = 0; i < kTokensPerStep; ++i)
        labels[i] = QString::fromLatin1(kLabels[i]);
    bytes += FileText::Row(kWidths, labels);
    // Row 0 holds no step; a table with RowCount() 4 writes rows 1 to 3.
    for (int row = 1; row < table.RowCount(); ++row)
        bytes += StepLine(table, row);
    return bytes;
}

QByteArray FileBytes(const StepTable& table, const FileText::HeaderInfo& header)
{
    return FileText::FileHeaderBlock(FileText::HeaderVariant::ListFile, header) + StepSection(table)
        + FileText::EndLine();
}

QString SaveName(const QString& chosen)
{
    const QString word = QStringLiteral("ListSetup");
    // "plan.txt" becomes "plan_ListSetup.txt", and "plan_ListSetup.txt" stays. The comparison is
    // case-sensitive, so "plan.TXT" becomes "plan.TXT_ListSetup.txt".
    if (chosen.endsWith(QLatin1String(".txt"))) {
        if (chosen.left(chosen.size() - 4).endsWith(word))
            return chosen;
        return chosen.left(chosen.size() - 4) + QStringLiteral("_ListSetup.txt");
    }
    return chosen.endsWith(word) ? chosen : chosen + QStringLiteral("_ListSetup.txt");
}

bool SaveAllowed(const StepTable& table, bool validationFailed)
{
    return !validationFailed && !table.Cell(0, 1).isEmpty();
}

bool IsOpenName(const QString& path)
{
    // 13 is the nine letters of "ListSetup" plus four characters after them; the size test keeps
    // the start position from going negative. The last four are not compared, so "ListSetup.dat"
    // passes too.
    return path.size() >= 13 && path.mid(path.size() - 13, 9) == QLatin1String("ListSetup");
}

Parsed Parse(const QByteArray& bytes, const QString& path)
{
    Tokens tokens(bytes);
    QByteArray token;
    const QByteArray marker = kMarker.toLatin1();
    bool found = false;
    // What stands before the marker is skipped token by token, so the header block may have any
    // length.
    while (!found && tokens.Next(&token))
        found = token == marker;
    if (!found)
        return Refused(QStringLiteral("No ''%1'' line in the file !\n%2").arg(kMarker, Native(path)));

    // A file that yields no step is refused whole: the table stays as it was.
    Parsed parsed;
    parsed.loadable = true;
    // The labels are counted, not compared. None of them contains a blank, so 20 labels are 20
    // tokens.
    for (int i = 0; i < kTokensPerStep; ++i) {
        if (!tokens.Next(&token))
            return Refused(QStringLiteral("The file ends inside the table header ; no step is loaded !")
                           + At(path, tokens.Line()));
    }
    const QByteArray end = kEnd.toLatin1();
    int previousUnit = 0;
    for (;;) {
        if (!tokens.Next(&token)) {
            const QString warning = QStringLiteral("The file ends without ''%1'' ; %2 steps are loaded !")
                                        .arg(kEnd)
                                        .arg(parsed.steps.size())
                + At(path, tokens.Line());
            if (parsed.steps.empty())
                return Refused(warning);
            parsed.warning = warning;
            return parsed;
        }
        // Tested before the step limit, so exactly 1000 steps followed by the END line load
        // without a warning. A first token of 10 characters still begins a step; one of 11 ends
        // them.
        if (token == end || token.size() > kStepNumberLimit) {
            if (parsed.steps.empty())
                return Refused(QStringLiteral("No step follows the table header ; no step is loaded !")
                               + At(path, tokens.Line()));
            return parsed;
        }
        const int stepLine = tokens.Line();
        if (static_cast<int>(parsed.steps.size()) == kMaxSteps) {
            parsed.warning = QStringLiteral("More than %1 steps in the file ; the steps after step %1 are left out !")
                                 .arg(kMaxSteps)
                + At(path, stepLine);
            return parsed;
        }
        Step step;
        // Token 0 is already in hand from the test above, so Next runs for tokens 1 to 19. A file
        // that stops in here loses just the unfinished step, whereas a bad value refuses the whole
        // file, however many good steps came before it.
        for (int i = 0; i < kTokensPerStep; ++i) {
            if (i > 0 && !tokens.Next(&token)) {
                if (parsed.steps.empty())
                    return Refused(QStringLiteral("The file ends inside step 1 ; no step is loaded !")
                                   + At(path, stepLine));
                parsed.warning = QStringLiteral("The file ends inside step %1 ; the steps before it are loaded !")
                                     .arg(parsed.steps.size() + 1)
                    + At(path, stepLine);
                return parsed;
            }
            const QString text = token == "(null)" ? QString() : QString::fromLatin1(token);
            if (i < StepTable::kColumns) {
                // 49 characters pass, 50 refuse the file. Latin-1 gives one character a byte, so
                // this is also a limit in bytes.
                if (text.size() > kMaxCellText)
                    return Refused(QStringLiteral("A text of more than %1 characters in the file !")
                                       .arg(kMaxCellText)
                                   + At(path, tokens.Line()));
                // The file's padding has swallowed the blank these unit names begin with.
                if (text == QLatin1String("H") || text == QLatin1String("ohm"))
                    step.cells[i] = QLatin1Char(' ') + text;
                else
                    step.cells[i] = text;
            } else if (i == 18) {
                double v = 0;
                if (!TryStrToFloat(text.isEmpty() ? QStringLiteral("0") : text, &v))
                    return Refused(Quoted(token) + QStringLiteral(" is not a number !") + At(path, tokens.Line()));
                // Asked before Encode, so a nominal out of range is reported with its line instead
                // of being stored.
                if (!Nominal::Encodable(v))
                    return Refused(Quoted(token) + QStringLiteral(" over  range! ''Nominal'' !")
                                   + At(path, tokens.Line()));
                step.nominal = Nominal::Encode(v);
            } else {
                // The family comes from cells[1], the function, which is already filled because
                // the tokens arrive in column order. The preceding step's unit index goes into the
                // lookup as well; a "(null)" unit sets it back to 0 for the next step.
                step.nomUnit = text.isEmpty()
                    ? 0
                    : Nominal::FileUnitIndex(Nominal::FamilyOf(step.cells[1]), text, previousUnit);
                previousUnit = step.nomUnit;
            }
        }
        parsed.steps.push_back(step);
    }
}

Parsed Read(const QString& path)
{
    QFile file;
    if (!OpenRegularFile(file, path))
        return Refused(QStringLiteral("The list setup file can not be opened !\n") + Native(path));
    const QByteArray bytes = file.read(kMaxReadBytes);
    // A failed read also returns an array, possibly an empty one, which Parse would report as a
    // missing marker. The error must therefore be tested first.
    if (file.error() != QFileDevice::NoError)
        return Refused(QStringLiteral("The list setup file can not be read !\n") + Native(path));
    return Parse(bytes, path);
}

void Apply(const Parsed& parsed, StepTable& table)
{
    if (!parsed.loadable)
        return;
    // Like a fresh table: the step number of the first row stays when no step comes.
    const QString firstNumber = table.Cell(0, 1);
    const int count = static_cast<int>(parsed.steps.size());
    // Row 0 plus at least one step row: 3 steps give 4 rows, no step gives 2.
    table.SetRowCount(std::max(count, 1) + 1);
    // Goes up to the limit rather than to count, so loading 3 steps over 500 leaves no old nominal
    // in rows 4 to 500.
    for (int r = 1; r <= StepTable::kMaxSteps; ++r)
        table.StepNominal[r] = table.StepNomUnit[r] = 0;
    // Parse never returns a loadable result without steps, so this branch serves a Parsed that was
    // filled in some other way.
    if (count == 0) {
        table.ClearRow(1, 0, StepTable::kColumns - 1);
        table.SetCell(0, 1, firstNumber);
        return;
    }
    for (int r = 1; r <= count; ++r) {
        const Step& step = parsed.steps[r - 1];
        for (int c = 0; c < StepTable::kColumns; ++c)
            table.SetCell(c, r, step.cells[c]);
        table.StepNominal[r] = step.nominal;
        table.StepNomUnit[r] = step.nomUnit;
    }
}

QString Open(const QString& path, StepTable& table)
{
    const Parsed parsed = Read(path);
    // Called whatever Read found, since Apply itself tests loadable. The warning alone does not
    // tell whether the table changed: a partly loaded file carries one too.
    Apply(parsed, table);
    return parsed.warning;
}

QString OpenChosen(const QString& path, StepTable& table)
{
    if (!IsOpenName(path))
        return QString::fromLatin1(kNameFormatError);
    return Open(path, table);
}

SafeSave::Outcome Save(const QString& chosen, const StepTable& table, FileText::HeaderInfo header,
                       const SafeSave::Ask& ask)
{
    const QString finalPath = SaveName(chosen);
    // The header is this function's own copy, so the caller's stays as it was. The path has to be
    // set before the callback runs, because FileBytes takes it from there. A short write makes the
    // callback return false.
    header.path = Native(finalPath);
    return SafeSave::Save(finalPath, ask, [&](QIODevice& out) {
        const QByteArray bytes = FileBytes(table, header);
        return out.write(bytes) == bytes.size();
    });
}

} // namespace ListSetupFile

// The sweep parameter panel: opening it on one of its two tabs, every field's
// check when it is left or Enter is pressed in it, the sweep type, the nominal
// input and its units, and Ok and Cancel. The rules are in SweepChecks.
#include "app/LCRForm.h"
#include "platform/Dialogs.h"
#include "platform/LcdStyle.h"
#include "platform/RadioGroup.h"
#include "sweepgraph/SweepChart.h"

#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
QColor ToColour(uint32_t value) { return QColor(ColorRed(value), ColorGreen(value), ColorBlue(value)); }

void SetTextIfChanged(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}
} // namespace

SweepPanelFields TLCRForm::SweepPanelFieldsOfForm() const
{
    SweepPanelFields f;
    f.freq = SweepGraphFreqEdit->text();
    f.level = SweepGraphLevelEdit->text();
    f.nominal = SweepGraphNomEdit->text();
    f.start = SweepGraphStartEdit->text();
    f.end = SweepGraphEndEdit->text();
    f.point = SweepGraphPointEdit->text();
    f.type = static_cast<SweepType>(std::clamp(SweepGraphTypeGroup->ItemIndex(), 0, 2));
    f.levelType = SweepGraphLevelTypeBox->currentIndex() == 1 ? 1 : 0;
    f.function = SweepGraphFunBox->currentText();
    f.nominalUnit = SweepGraphNomUnitBox->currentText();
    f.nominalUnitIndex = SweepGraphNomUnitBox->currentIndex();
    f.nominalShown = NominalInputShown(SweepGraphMon1Box->currentText(), SweepGraphMon2Box->currentText());
    f.modelName = ModelName;
    f.decimalComma = DecimalComma;
    return f;
}

void TLCRForm::WriteSweepPanelFields(const SweepPanelFields& f)
{
    SetTextIfChanged(SweepGraphFreqEdit, f.freq);
    SetTextIfChanged(SweepGraphLevelEdit, f.level);
    SetTextIfChanged(SweepGraphNomEdit, f.nominal);
    SetTextIfChanged(SweepGraphStartEdit, f.start);
    SetTextIfChanged(SweepGraphEndEdit, f.end);
    SetTextIfChanged(SweepGraphPointEdit, f.point);
}

SweepParameters TLCRForm::SweepParametersOfForm() const
{
    SweepParameters p;
    p.function = SweepGraphFunBox->currentText();
    p.freqType = SweepGraphFreqTypeBox->currentText();
    p.levelType = SweepGraphLevelTypeBox->currentIndex() == 1 ? 1 : 0;
    p.freqText = SweepGraphFreqEdit->text();
    p.levelText = SweepGraphLevelEdit->text();
    p.mon1 = SweepGraphMon1Box->currentText();
    p.mon2 = SweepGraphMon2Box->currentText();
    p.nominalText = SweepGraphNomEdit->text();
    p.nominalUnit = SweepGraphNomUnitBox->currentText();
    p.type = static_cast<SweepType>(std::clamp(SweepGraphTypeGroup->ItemIndex(), 0, 2));
    p.startText = SweepGraphStartEdit->text();
    p.endText = SweepGraphEndEdit->text();
    p.pointText = SweepGraphPointEdit->text();
    return p;
}

QLineEdit* TLCRForm::SweepFieldEdit(SweepField field) const
{
    switch (field) {
    case SweepField::Freq: return SweepGraphFreqEdit;
    case SweepField::Level: return SweepGraphLevelEdit;
    case SweepField::Nominal: return SweepGraphNomEdit;
    case SweepField::Start: return SweepGraphStartEdit;
    case SweepField::End: return SweepGraphEndEdit;
    case SweepField::Point: return SweepGraphPointEdit;
    }
    return SweepGraphFreqEdit;
}

void TLCRForm::SetSweepPanelOpen(bool open, int page)
{
    if (open) {
        SweepGraphParaPage->setCurrentIndex(page);
        SweepGraphParaPage->setTabVisible(page, true);
        SweepGraphParaPage->setTabVisible(1 - page, false);
        SweepGraphParaPanel->show();
        SweepGraphParaPanel->raise();
    } else {
        SweepGraphParaPanel->hide();
    }
    for (QWidget* w : std::initializer_list<QWidget*> {SweepGraphChartView, SweepGraphResultPage, SweepParaBtn,
                                                       GraphParaBtn, SweepGraphStartBtn, SweepGraphSaveBtn,
                                                       SweepGraphSaveGraphBtn, SweepGraphPreviewBtn,
                                                       SweepGraphRemoveBtn, SweepGraphMeasDispBtn})
        w->setEnabled(!open);
    // The panel opens only while no sweep runs, so Terminate stays off when it closes.
    SweepGraphTerminateBtn->setEnabled(false);
}

void TLCRForm::SweepParaBtnClick() { SetSweepPanelOpen(true, 0); }

void TLCRForm::GraphParaBtnClick() { SetSweepPanelOpen(true, 1); }

void TLCRForm::CheckSweepGraphField(SweepField field, CheckVersion version)
{
    // The warning and the focus given back would leave another field meanwhile.
    if (SweepCheckBusy)
        return;
    SweepCheckBusy = true;
    SweepPanelFields f = SweepPanelFieldsOfForm();
    const FieldCheck check = CheckSweepField(field, f, version);
    WriteSweepPanelFields(f);
    ApplyCheckToLatch(check, version, latch_.Flag());
    if (check.outcome == FieldCheck::Outcome::Refused) {
        Dialogs::Warning(check.message);
        SweepFieldEdit(check.focus)->setFocus();
    }
    SweepCheckBusy = false;
}

bool TLCRForm::SweepParameterTabCloses()
{
    SweepCheckBusy = true;
    SweepPanelFields f = SweepPanelFieldsOfForm();
    const PanelClose close = SweepParameterClose(f, latch_.Flag());
    WriteSweepPanelFields(f);
    if (close.refused) {
        Dialogs::Warning(close.refused->message);
        SweepFieldEdit(close.refused->focus)->setFocus();
    }
    SweepCheckBusy = false;
    return close.close;
}

void TLCRForm::SweepGraphOkBtnClick()
{
    const bool sweepTab = SweepGraphParaPage->currentIndex() == 0;
    if (sweepTab && !SweepParameterTabCloses())
        return;
    SetSweepPanelOpen(false, 0);
    if (sweepTab)
        SetupSweepGraph();
    else
        GraphParameterOkBranch();
}

void TLCRForm::SweepGraphCancelBtnClick()
{
    if (SweepGraphParaPage->currentIndex() == 0) {
        if (!SweepParameterTabCloses())
            return;
    } else {
        GraphParameterCancelBranch();
    }
    SetSweepPanelOpen(false, 0);
}

void TLCRForm::SweepGraphTypeGroupClick()
{
    const SweepTypeChoice c = SweepTypeChange(SweepGraphTypeGroup->ItemIndex(), ModelName);
    SweepGraphStartEdit->setText(c.start);
    if (c.end)
        SweepGraphEndEdit->setText(*c.end);
    if (c.freqTypeIndex >= 0)
        SweepGraphFreqTypeBox->setCurrentIndex(c.freqTypeIndex);
    if (c.levelTypeIndex >= 0)
        SweepGraphLevelTypeBox->setCurrentIndex(c.levelTypeIndex);
    Lcd::SetFontColour(SweepGraphFreqTypeLab, ToColour(c.freqCaptionColor));
    SweepGraphFreqTypeBox->setEnabled(c.freqControlsEnabled);
    SweepGraphFreqEdit->setEnabled(c.freqControlsEnabled);
    Lcd::SetFontColour(SweepGraphLevelTypeLab, ToColour(c.levelCaptionColor));
    SweepGraphLevelTypeBox->setEnabled(c.levelControlsEnabled);
    SweepGraphLevelEdit->setEnabled(c.levelControlsEnabled);
}

void TLCRForm::SweepGraphFunBoxChange()
{
    if (NominalInputShown(SweepGraphMon1Box->currentText(), SweepGraphMon2Box->currentText()))
        FillNomUnitBox(SweepGraphFunBox->currentText(), QStringLiteral("SweepGraph"));
}

void TLCRForm::SweepGraphMon1BoxChange()
{
    const bool shown = NominalInputShown(SweepGraphMon1Box->currentText(), SweepGraphMon2Box->currentText());
    for (QWidget* w : std::initializer_list<QWidget*> {SweepGraphNomLab, SweepGraphNomEdit, SweepGraphNomUnitLap,
                                                       SweepGraphNomUnitBox})
        w->setVisible(shown);
    if (shown)
        FillNomUnitBox(SweepGraphFunBox->currentText(), QStringLiteral("SweepGraph"));
    SweepGraphParaPanel->setFocus();
}

void TLCRForm::FillNomUnitBox(const QString& function, const QString& target)
{
    QComboBox* box = nullptr;
    if (target == QLatin1String("SweepGraph"))
        box = SweepGraphNomUnitBox;
    else if (target == QLatin1String("ListSweep"))
        box = FindControl<QComboBox>(QStringLiteral("SweepNomUnitBox"));
    if (!box)
        return;
    box->clear();
    box->addItems(NominalUnitList(function));
    box->setCurrentIndex(0);
}

void TLCRForm::SweepLevelTypeBoxChange(SweepDialog dialog)
{
    const bool list = dialog == SweepDialog::ListSweep;
    const auto* box = list ? FindControl<QComboBox>(QStringLiteral("SweepLevelTypeBox")) : SweepGraphLevelTypeBox;
    auto* edit = list ? FindControl<QLineEdit>(QStringLiteral("SweepLevelEdit")) : SweepGraphLevelEdit;
    if (!box || !edit)
        return;
    if (const std::optional<QString> text = LevelTypeChangeText(dialog, box->currentIndex()))
        edit->setText(*text);
}

void TLCRForm::SweepFreqTypeBoxChange(SweepDialog dialog)
{
    const bool list = dialog == SweepDialog::ListSweep;
    const auto* box = list ? FindControl<QComboBox>(QStringLiteral("SweepFreqTypeBox")) : SweepGraphFreqTypeBox;
    auto* edit = list ? FindControl<QLineEdit>(QStringLiteral("SweepFreqEdit")) : SweepGraphFreqEdit;
    if (!box || !edit)
        return;
    if (const std::optional<QString> text = FreqTypeChangeText(dialog, box->currentIndex()))
        edit->setText(*text);
}

void TLCRForm::SetupSweepGraph()
{
    GraphSettings graph = GraphSettingsOfForm();
    if (!::SetupSweepGraph(SweepParametersOfForm(), DecimalComma, *Core->SweepResultTable_, graph.traces, Core->SweepValuesA,
                           Core->SweepValuesB))
        return;
    Core->Sweep().SetUpPoints(Core->SweepResultTable_->RowCount() - 1);
    for (int k = 1; k <= 8; ++k) {
        const GraphTrace& t = graph.traces[k - 1];
        GraphLowerLimitEdit[k]->setText(t.lower);
        GraphUpperLimitEdit[k]->setText(t.upper);
        GraphLowerUnitLab[k]->setText(t.lowerUnit);
        GraphUpperUnitLab[k]->setText(t.upperUnit);
    }
    ResetSweepGraphSeries(Core->Sweep().RunNumber());
}

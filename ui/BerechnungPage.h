// The "Berechnung" page: the generator's parameters on the tabs "Statistisch",
// "Schein Optimierung", "Mathematisch", "Allgemein" and the hidden "Superzahl". Every check box
// and spinner writes its settings field on change and is read back by render(), since the
// generator changes some of them during a run.
#pragma once

#include "PageContext.h"
#include "analysis/GenerationSettings.h"
#include "model/StoredOptions.h"

#include <QString>

#include <array>
#include <map>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QSpinBox;
class QTabWidget;

namespace tessaro {
enum class StatisticKind;
} // namespace tessaro

namespace tessaro::ui {

class BerechnungPage : public ModelPage {
public:
    BerechnungPage(PageContext& context, QWidget* parent);
    void render() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCheckBox* addCheckBox(QWidget* tab, int number, const char* caption, int x, int y, int width,
                           const char* hint = nullptr);
    QSpinBox* addSpinner(QWidget* tab, int number, int x, int y, int width,
                         const char* hint = nullptr);
    void addChartButton(QWidget* tab, const char* name, int x, int y, const char* hint,
                        StatisticKind kind, bool showChartFirst);
    void addClickText(QWidget* tab, const char* name, const char* text, int x, int y, int width,
                      int height, StatisticKind kind);
    QButtonGroup* addRadioGroup(QWidget* tab, const char* name, const char* caption,
                                const QStringList& items, int x, int y, int width,
                                int StoredOptions::*field);
    /// Runs a statistic, after showing the chart page when the control says so.
    void runStatistic(StatisticKind kind, bool showChartFirst);

    void buildStatistisch(QWidget* tab);
    void buildScheinOptimierung(QWidget* tab);
    void buildMathematisch(QWidget* tab);
    void buildAllgemein(QWidget* tab);
    void buildSuperzahl(QWidget* tab);
    /// Puts the two cross-sum spinners into the two long runs of blanks of their sentence, in
    /// whatever language the sentence is.
    void placeCrossSumSpinners();

    PageContext& m_context;
    QTabWidget* m_tabs = nullptr;
    QLabel* m_crossSumSentence = nullptr;
    std::array<QSpinBox*, 2> m_crossSumSpinners{};
    QString m_placedSentence; ///< the sentence the spinners were placed for
    std::map<QCheckBox*, bool GenerationSettings::*> m_boxes;
    std::map<QSpinBox*, int GenerationSettings::*> m_spinners;
    std::map<QButtonGroup*, int StoredOptions::*> m_radioGroups;
};

} // namespace tessaro::ui

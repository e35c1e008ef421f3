#pragma once
// A captioned group of radio items in columns, addressed by item index.
#include <QGroupBox>
#include <QStringList>
#include <functional>

class QButtonGroup;

class RadioGroup : public QGroupBox {
public:
    RadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns,
               QWidget* parent = nullptr);
    int ItemIndex() const;
    // Setting an index different from the current one runs the click handler,
    // as an operator's click would; setting the same index does nothing.
    void SetItemIndex(int index);
    QString ItemText(int index) const;
    int Count() const;
    void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

private:
    QButtonGroup* buttons_;
    std::function<void()> onClick_;
};

#pragma once
// The launcher's page view: the four pages as tabs, a page the reader may
// not open refused before it shows, and the two pages that follow the
// mouse: the menu page's ten pictures (WizardMenuArea) and the expert
// page's picture of the reading window (ExpertPictureView), both driven by
// one WizardViewModel.

#include "shell/WizardViewModel.h"

#include <QAbstractButton>
#include <QTabWidget>

#include <array>
#include <functional>
#include <string>

class QLabel;

namespace qor {

// One picture of the menu page: a button drawn by the launcher's art,
// lit while the mouse is over it, started by a click, by Space when it has
// the focus, or by its digit key (1 to 9, then 0) while the page shows.
class WizardMenuButton final : public QAbstractButton {
    Q_OBJECT
public:
    WizardMenuButton(int item, QWidget* parent);
    int item() const { return m_item; }
    void setPicture(const QString& name);
    const QString& picture() const { return m_picture; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_item;
    QString m_picture;
};

// The menu page's ten pictures at fixed places, their explanation below.
class WizardMenuArea final : public QWidget {
    Q_OBJECT
public:
    WizardMenuArea(WizardViewModel& hover, QLabel* explanation, QWidget* parent);
    WizardMenuButton* button(int item) const { return m_buttons[static_cast<size_t>(item)]; }
    // Shows what the hover model says.
    void refresh();
    QSize sizeHint() const override;

signals:
    void itemChosen(int item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void moved(const QPointF& areaPoint);

    WizardViewModel& m_hover;
    QLabel* m_explanation;
    std::array<WizardMenuButton*, kWizardMenuItemCount> m_buttons{};
};

// The picture of the reading window; the part under the mouse is
// explained in the label beside it.
class ExpertPictureView final : public QWidget {
    Q_OBJECT
public:
    ExpertPictureView(WizardViewModel& hover, QLabel* explanation, QWidget* parent);
    void refresh();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    WizardViewModel& m_hover;
    QLabel* m_explanation;
};

// The tabs. A tab the reader picks is first put to `mayShow` (with the
// page's label); when it answers no, the page shown stays.
class WizardView final : public QTabWidget {
    Q_OBJECT
public:
    explicit WizardView(QWidget* parent = nullptr);

    void addPage(QWidget* page, std::string_view label, const QString& title);
    void setVeto(std::function<bool(std::string_view label)> mayShow) { m_mayShow = std::move(mayShow); }
    // Shows a page without asking (the opening chose it already).
    void showPage(std::string_view label);
    std::string currentLabel() const;

signals:
    // A page was chosen and allowed.
    void pageArrived(const QString& label);

private:
    void chosen(int index);

    std::vector<std::string> m_labels;
    std::function<bool(std::string_view)> m_mayShow;
    int m_shown = 0;
    bool m_switching = false;
};

}  // namespace qor

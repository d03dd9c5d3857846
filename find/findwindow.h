#pragma once

// Find in the guide: a search field above a list of every match in the given pages, updated as
// the reader types. Enter or a double click opens the page of the chosen match as its menu
// button does and selects exactly the matched text in the panel that holds it.
//
// The window is not one of the registry's forms: it belongs to the window that opened it (the
// main menu), hides with it and goes with it, so it never keeps the program alive.

#include "guidesearch.h"

#include <QWidget>

#include <memory>
#include <span>

class QLabel;
class QLineEdit;
class QListView;

namespace vostrel {

class FormRegistry;
class ResultsModel;

class FindWindow final : public QWidget
{
    Q_OBJECT

public:
    // The most matches the list shows; a last row says how many more there are.
    static constexpr std::size_t kShownMatches = 300;

    FindWindow(FormRegistry &registry, std::span<const FormSpec *const> pages, QWidget *owner);
    ~FindWindow() override;

    // The owner's find window, or null while it has none.
    static FindWindow *of(const QWidget *owner);

    // Shows the window in front, the focus in its field. Words, when given, replace the field's
    // text and are searched for at once.
    void present(const QString &words = QString());

    // Opens the page of a row's match and selects the match there. False for a row without one.
    bool openRow(int row);

    // The search behind the list; null until the first search.
    const GuideSearch *search() const { return m_search.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void searchFor(const QString &typed);
    void openCurrent();
    void centreOverOwner();

    FormRegistry &m_registry;
    std::span<const FormSpec *const> m_pages;
    std::unique_ptr<GuideSearch> m_search;
    QLineEdit *m_field;
    QListView *m_list;
    QLabel *m_status;
    ResultsModel *m_model;
    bool m_placed = false;
};

} // namespace vostrel

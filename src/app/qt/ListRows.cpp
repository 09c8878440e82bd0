/*
 * Brings a list widget's rows in line with a vector of UTF-8 strings. It trims surplus rows from
 * the end, rewrites only the rows whose text differs and appends the missing rows in one batch.
 * Then it sets or clears the selection while the list's signals stay blocked.
 */
#include "app/qt/ListRows.h"

#include <QAnyStringView>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>

namespace q7m::gui {

void ShowListRows(QListWidget* list, const std::vector<std::string>& rows, std::int64_t selectedRow) {
  const QSignalBlocker blocker(list);
  const int wanted = static_cast<int>(rows.size());
  const int held = list->count();
  if (held > wanted) list->model()->removeRows(wanted, held - wanted);
  for (int i = 0; i < std::min(held, wanted); ++i) {
    const std::string& row = rows[static_cast<std::size_t>(i)];
    QListWidgetItem* item = list->item(i);
    // Comparing the UTF-8 view with the current text avoids converting and resetting rows that
    // have not changed.
    if (!QAnyStringView::equal(item->text(), QUtf8StringView(row))) item->setText(QString::fromStdString(row));
  }
  if (wanted > held) {
    QStringList added;
    added.reserve(wanted - held);
    for (int i = held; i < wanted; ++i) added.append(QString::fromStdString(rows[static_cast<std::size_t>(i)]));
    list->addItems(added);
  }
  if (selectedRow >= 0 && selectedRow < wanted) {
    const int row = static_cast<int>(selectedRow);
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(row));
  } else {
    list->selectionModel()->clear();
  }
}

}  // namespace q7m::gui

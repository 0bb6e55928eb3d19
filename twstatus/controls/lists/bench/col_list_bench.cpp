// Filling a shown list with 50,000 rows and sorting it by another column, against QTreeWidget.

#include "twstatus/controls/lists/col_list.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <random>

namespace twstatus {
namespace {

constexpr int kRows = 50'000;
constexpr int kColumns = 4;
constexpr QSize kSize(600, 400);

QStringList JobRows()
{
    std::mt19937 random(1);
    QStringList rows;
    for (int row = 0; row < kRows; ++row)
        rows << QString("JOB%1\tFS%2\tBackup\t%3").arg(random()).arg(random() % 1000).arg(row);
    return rows;
}

void FillAndSortColumnList(benchmark::State& state)
{
    const QStringList rows = JobRows();
    for (auto _ : state) {
        QWidget host;
        CJSColList list;
        list.CreateColList(kColumns, &host, 1, CLS_HSCROLL | CLS_KEEPSEL);
        for (int column = 0; column < kColumns; ++column)
            list.SetColumnWidth(column, kSize.width() / kColumns);
        list.resize(kSize);
        host.show();
        for (const QString& row : rows)
            list.List().InsertRow(row);
        list.SortByColumn(1, true);
        QApplication::processEvents();
    }
}
BENCHMARK(FillAndSortColumnList)->Unit(benchmark::kMillisecond);

/// At its fastest: all rows at once, and unsorted until the end.
void FillAndSortQTreeWidget(benchmark::State& state)
{
    const QStringList rows = JobRows();
    for (auto _ : state) {
        QTreeWidget tree;
        tree.setColumnCount(kColumns);
        tree.setUniformRowHeights(true);
        tree.resize(kSize);
        tree.show();
        QList<QTreeWidgetItem*> items;
        for (const QString& row : rows)
            items << new QTreeWidgetItem(row.split(u'\t'));
        tree.addTopLevelItems(items);
        tree.sortItems(1, Qt::AscendingOrder);
        QApplication::processEvents();
    }
}
BENCHMARK(FillAndSortQTreeWidget)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace twstatus

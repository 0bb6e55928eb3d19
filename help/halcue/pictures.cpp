/*
 * Turns the picture name of a card into a bitmap resource, through a table in which numbered names
 * share a few drawings.
 */
#include "help/halcue/pictures.h"

#include "cueres/ids.h"
#include "platform/base/format.h"
#include "platform/ui/resources.h"

namespace halcue {
namespace {

using cueres::Bitmap;

/// The names from `stem` + `first` to `stem` + `last`, which share one drawing.
struct Series {
    const char* stem;
    int first;
    int last;
    Bitmap drawing;
};

constexpr Series kSeries[] = {
    {"BACKUP", 1, 9, Bitmap::Tape},   {"BACKUP", 11, 11, Bitmap::Server},   {"RESTOR", 1, 1, Bitmap::Tape},
    {"CUSTOM", 1, 3, Bitmap::Server}, {"UNITDESK", 1, 11, Bitmap::Devices}, {"UNITDESK", 13, 19, Bitmap::Tape},
    {"DISAST", 1, 1, Bitmap::Server}, {"JOB", 1, 9, Bitmap::Server},        {"PREFER", 1, 1, Bitmap::Cards},
    {"TOOLS", 1, 6, Bitmap::Cards},   {"CREDIT", 1, 1, Bitmap::Cards},
};

} // namespace

QPixmap LoadPicture(const QString& name)
{
    const QString wanted = name.toUpper();
    if (wanted == "ARROW")
        return cueres::Resources().Bitmap(Bitmap::Arrow);
    // Text that is no number gives 0, below the first number of each series: BACKUP5 ends in "P5"
    // and finds nothing.
    const int number = wanted.right(2).toInt();
    for (const Series& series : kSeries) {
        // The full name is rebuilt and compared, so XBACKUP05 fails although its number fits.
        // BACKUP10 falls between two series.
        if (number >= series.first && number <= series.last &&
            wanted == base::FormatText("%s%02d", series.stem, number))
            return cueres::Resources().Bitmap(series.drawing);
    }
    return {};
}

} // namespace halcue

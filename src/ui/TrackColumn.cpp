/*
 * Keeps one text per track and draws it late: SetValue stores the text and marks the row dirty,
 * and Flush moves the dirty rows into their labels, either at once when 200 ms have passed since
 * the last flush or from a zero timer when the event loop next runs. The heading, the suppressed
 * mark and the drawn value together make up the accessible name of a value label, so whatever
 * changes one of them calls NameCell again. The public methods count tracks from 1, the arrays
 * from 0.
 */
#include "ui/TrackColumn.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

#include "commands/CommandMessages.h"
#include "midi/MidiMessages.h"
#include "ui/Latin1.h"
#include "ui/TrackColumnAccessible.h"

namespace sorvanta::ui {
namespace {

// With no event loop running, values set 50 and 210 ms after a flush are both drawn at 210 ms: the
// first only queues a flush, the second finds the interval over and draws every dirty row.
constexpr qint64 drawIntervalMs = 200;

// The word in a suppressed track's row: Make (Modified) .MID File writes the
// track silent and the balance check leaves it out.
constexpr const char* suppressedMark = "silent";

// The index counts from 0, so the value label of track 1 is named "lblTrkDat(0)".
QString ArrayName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace

TrackColumn::TrackColumn(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("trackColumn"));
    // Comes before the labels get their accessible names, since Qt keeps the interface it first
    // makes for an object and would not ask the factory again.
    InstallTrackColumnAccessibility();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(1);

    auto* trackHeading = new QLabel(QStringLiteral("Track"), this);
    trackHeading->setObjectName(QStringLiteral("lblTrack"));
    heading = new QLabel(QLatin1String(commandtext::ItemsEnteredHeading), this);
    heading->setObjectName(QStringLiteral("Label3"));
    grid->addWidget(trackHeading, 0, 0, Qt::AlignHCenter);
    grid->addWidget(heading, 0, 1, Qt::AlignRight);

    // Wide enough for the largest tick total, so a new value never needs a
    // new layout before it can be drawn.
    const int valueWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("-2147483648"));
    for (int i = 0; i < maxTracks; ++i) {
        auto* number = new QLabel(QString::number(i + 1), this);
        number->setObjectName(ArrayName("lblTrkNum", i));
        number->setAlignment(Qt::AlignHCenter);
        auto* value = new QLabel(this);
        value->setObjectName(ArrayName("lblTrkDat", i));
        value->setAlignment(Qt::AlignRight);
        value->setMinimumWidth(valueWidth);
        auto* mark = new QLabel(this);
        mark->setObjectName(ArrayName("lblTrkMark", i));
        mark->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QLatin1String(suppressedMark)));
        QFont italic = mark->font();
        italic.setItalic(true);
        mark->setFont(italic);
        grid->addWidget(number, i + 1, 0);
        grid->addWidget(value, i + 1, 1);
        grid->addWidget(mark, i + 1, 2);
        numberLabels[static_cast<std::size_t>(i)] = number;
        valueLabels[static_cast<std::size_t>(i)] = value;
        markLabels[static_cast<std::size_t>(i)] = mark;
        // The arrays must be filled first: NameCell takes the label from valueLabels. With no
        // value yet, the name is just "Track 3" for i = 2.
        NameCell(static_cast<std::size_t>(i));
    }
    // Row 0 holds the headings and rows 1 to 16 the tracks; the empty row 17 takes all spare
    // height, which keeps the rows packed at the top.
    grid->setRowStretch(maxTracks + 1, 1);
    // SetValue reads the elapsed time, which has no defined value until the timer is started.
    sinceFlush.start();
}

void TrackColumn::SetHeading(const QString& text)
{
    if (heading->text() == text)
        return;
    // The unit in a cell's name depends on the heading, so all the names are rebuilt although no
    // value has changed.
    heading->setText(text);
    for (std::size_t i = 0; i < valueLabels.size(); ++i)
        NameCell(i);
}

QString TrackColumn::Heading() const
{
    return heading->text();
}

void TrackColumn::SetValue(int track, const std::string& text)
{
    if (track < 1 || track > maxTracks)
        return;
    const auto index = static_cast<std::size_t>(track - 1);
    // Compares with the stored text, not the drawn one; if that text is still waiting to be drawn,
    // its flush is already queued.
    if (values[index] == text)
        return;
    values[index] = text;
    dirty[index] = true;
    anyDirty = true;
    if (sinceFlush.elapsed() >= drawIntervalMs)
        Flush();
    else
        ScheduleFlush();
}

void TrackColumn::SetSuppressed(int track, bool on)
{
    if (track < 1 || track > maxTracks)
        return;
    const auto index = static_cast<std::size_t>(track - 1);
    if (suppressed[index] == on)
        return;
    suppressed[index] = on;
    markLabels[index]->setText(on ? QLatin1String(suppressedMark) : QString());
    numberLabels[index]->setEnabled(!on);
    NameCell(index);
}

bool TrackColumn::Suppressed(int track) const
{
    return track >= 1 && track <= maxTracks && suppressed[static_cast<std::size_t>(track - 1)];
}

QLabel* TrackColumn::MarkLabel(int track) const
{
    return track >= 1 && track <= maxTracks ? markLabels[static_cast<std::size_t>(track - 1)] : nullptr;
}

QString TrackColumn::Value(int track) const
{
    if (track < 1 || track > maxTracks)
        return {};
    return ToQString(values[static_cast<std::size_t>(track - 1)]);
}

void TrackColumn::Flush()
{
    // Restarted even when nothing is dirty, so an idle flush also begins a new interval.
    sinceFlush.restart();
    if (!anyDirty)
        return;
    for (std::size_t i = 0; i < valueLabels.size(); ++i) {
        if (dirty[i]) {
            valueLabels[i]->setText(ToQString(values[i]));
            // Has to follow setText, because CellName reads the label and not values.
            NameCell(i);
            dirty[i] = false;
        }
    }
    anyDirty = false;
    // A long command keeps the event loop from running; draw now so the
    // column shows how far it got.
    if (isVisible())
        repaint();
}

QLabel* TrackColumn::ValueLabel(int track) const
{
    return track >= 1 && track <= maxTracks ? valueLabels[static_cast<std::size_t>(track - 1)] : nullptr;
}

QLabel* TrackColumn::NumberLabel(int track) const
{
    return track >= 1 && track <= maxTracks ? numberLabels[static_cast<std::size_t>(track - 1)] : nullptr;
}

int TrackColumn::TrackOfValueLabel(const QObject* label) const
{
    for (std::size_t i = 0; i < valueLabels.size(); ++i) {
        if (valueLabels[i] == label)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

// Under the items heading, a drawn "1" on a suppressed track 2 reads "Track 2 (silent): 1 item". A
// heading other than the two known ones leaves the number without a unit.
QString TrackColumn::CellName(int track) const
{
    QString name = QStringLiteral("Track %1").arg(track);
    if (Suppressed(track))
        name += QStringLiteral(" (") + QLatin1String(suppressedMark) + QStringLiteral(")");
    const QString value = ValueLabel(track) ? ValueLabel(track)->text() : QString();
    if (value.isEmpty())
        return name;
    QString unit;
    if (heading->text() == QLatin1String(commandtext::ItemsEnteredHeading))
        unit = value == QLatin1String("1") ? QStringLiteral(" item") : QStringLiteral(" items");
    else if (heading->text() == QLatin1String(miditext::DurationsHeading))
        unit = QStringLiteral(" ticks");
    return name + QStringLiteral(": ") + value + unit;
}

// The name follows what the label shows, so a screen reader hears the value
// that is drawn; setting it tells the screen reader of the change.
void TrackColumn::NameCell(std::size_t index)
{
    valueLabels[index]->setAccessibleName(CellName(static_cast<int>(index) + 1));
}

void TrackColumn::ScheduleFlush()
{
    if (flushQueued)
        return;
    flushQueued = true;
    // A burst of SetValue calls shares this one timer. Passing this as the context drops the call
    // if the column is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Lowered before the flush, so a value stored from then on can queue another.
        flushQueued = false;
        Flush();
    });
}

}  // namespace sorvanta::ui

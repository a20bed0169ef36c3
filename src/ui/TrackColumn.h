#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <string>

class QLabel;

namespace sorvanta::ui {

// The per-track column of the main window: "Track" with the numbers
// (lblTrkNum) and the heading Label3 ("Items Entered" or "Durations") over one
// value label per track (lblTrkDat, element t - 1 for track t).
//
// Commands report a value per track as they go, sometimes once per item.
// Values are stored and drawn at most every few tenths of a second, and once
// more when the event loop runs again, so a long command shows its progress
// without paying for a redraw per item.
class TrackColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxTracks = 16;

    explicit TrackColumn(QWidget* parent = nullptr);

    void SetHeading(const QString& heading);
    QString Heading() const;
    // track counts from 1; values of tracks outside 1..16 are ignored. The
    // text is Latin-1, as the core keeps it; it is converted when drawn.
    void SetValue(int track, const std::string& text);
    // A suppressed track's row carries a mark (lblTrkMark) beside its value,
    // and its cell says so to screen readers.
    void SetSuppressed(int track, bool suppressed);
    bool Suppressed(int track) const;
    QLabel* MarkLabel(int track) const;
    // The value as it will be drawn, whether or not it has been drawn yet.
    QString Value(int track) const;
    // Draws every stored value now.
    void Flush();

    // For screen readers, which see the column as a table of one row per
    // track: the labels, and what a track's cell reads ("Track 2: 56 items").
    QLabel* HeadingLabel() const { return heading; }
    QLabel* ValueLabel(int track) const;
    QLabel* NumberLabel(int track) const;
    // The track of a value label, or 0 for any other object.
    int TrackOfValueLabel(const QObject* label) const;
    QString CellName(int track) const;

private:
    void ScheduleFlush();
    void NameCell(std::size_t index);

    QLabel* heading = nullptr;
    std::array<QLabel*, maxTracks> numberLabels{};
    std::array<QLabel*, maxTracks> valueLabels{};
    std::array<QLabel*, maxTracks> markLabels{};
    std::array<bool, maxTracks> suppressed{};
    std::array<std::string, maxTracks> values;
    std::array<bool, maxTracks> dirty{};
    bool anyDirty = false;
    bool flushQueued = false;
    QElapsedTimer sinceFlush;
};

}  // namespace sorvanta::ui

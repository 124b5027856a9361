#pragma once
// A menu bar that wraps its titles onto further rows when the window is too
// narrow for them in one, as classic menu bars do, instead of hiding them
// behind an extension button. Qt's bar keeps its own single row for all it
// does by the titles' order (the keys, the mnemonics, the highlight and the
// popups); this bar shows the titles in rows, takes the mouse there, and
// opens each popup under its title where it shows.

#include <QMenuBar>
#include <QMouseEvent>
#include <vector>

class WrappingMenuBar final : public QMenuBar {
 public:
  explicit WrappingMenuBar(QWidget* parent);

  // Where the title shows; empty for an action the bar does not show.
  QRect TitleRect(const QAction* title) const;
  QAction* TitleAt(QPoint point) const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  bool event(QEvent* event) override;
  void actionEvent(QActionEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each action's place at the width, in the order of actions(); empty for
  // one that does not show.
  std::vector<QRect> TitleRects(int width) const;
  // The event with its point moved from where a title shows to where Qt's
  // single row has it, for Qt's own handling.
  QMouseEvent InRow(const QMouseEvent& event) const;
  bool PopupOpen() const;
  void PlaceUnderTitle(QMenu& popup) const;

  // What the titles show: Qt repaints a title where its row has it, so the
  // bar repaints itself whenever this changes.
  struct Look {
    const QAction* Active = nullptr;
    bool Open = false;
    bool Focused = false;
    bool operator==(const Look&) const = default;
  };
  Look Current() const { return {activeAction(), PopupOpen(), hasFocus()}; }
  void UpdateIfLookChanged();

  Look Painted;
};

#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace braidmere::test {

// What a person sees of a window on the screen, checked control by control. Each check returns a line
// per fault, naming the window and the control; an empty list when all is well.
//
// The window is the top-level window, or the child window (QMdiSubWindow) that frames a screen of the main
// window's work area.

// The window lies whole in the area it belongs to, title bar included: a child window inside the work
// area, a window of the main window inside the main window's client area, any other inside the screen.
QStringList windowOutsideItsArea(const QString& name, const QWidget& window);

// Controls that stand partly outside the widget that holds them, where no scroll bar reaches them.
QStringList controlsOutside(const QString& name, const QWidget& window);

// The caption of a label, button, radio button, check box, group box, tab or grid column header that
// does not fit its control at the control's font.
QStringList cutCaptions(const QString& name, const QWidget& window);

// Boxes, buttons and group boxes smaller than their minimum size hint, across or down.
QStringList squashedControls(const QString& name, const QWidget& window);

// One-line boxes narrower than their text or, where they take typing, than the values they are made for.
QStringList narrowBoxes(const QString& name, const QWidget& window);

// A screen of the work area whose scroll area has anything to scroll down (a person would have to scroll
// to reach some of it), or across, with its overflow in px.
QStringList scrollsDown(const QString& name, const QWidget& window);
QStringList scrollsAcross(const QString& name, const QWidget& window);

// A window opened smaller than its screen needs while the area it belongs to has room for it at that
// size: a scroll area of its screen has something to scroll down or across (or the window is below its
// layout's least size, cutting what it holds) by no more than the area leaves beside the window that way.
// A maximised window has its whole area: the scroll checks speak for it.
QStringList opensSmallerThanItNeeds(const QString& name, const QWidget& window);

// Tab against the layout: a box a person types in that Tab does not reach, a read-only box it stops at,
// and each step of the Tab order that goes back or across a column (the one step from the last box back
// to the first excepted). Tab goes down each column of boxes before the next: a step back is one to a
// box above (unless it goes up and to the right into another column of the layout that holds both) or
// to the left on the same row; a step across is one into another column of the layout that holds both
// boxes while a box of the column left, below the one left, is still to come. Boxes that stand together
// in a row of their own layout (From and To), and the rows of a grid ordered by TabAcrossRows, go across.
QStringList tabOrderFaults(const QString& name, const QWidget& window);

// A multi-line box a person types in that keeps Tab as a character, where Tab should go on to the next
// box as it does from a line (what is typed after it would land in the box). A document that is written
// with tabs, made so by KeepTabsInText, is no fault.
QStringList multiLineBoxesKeepingTab(const QString& name, const QWidget& window);

// Buttons whose Alt letter the main window's menu takes while the window is in front: pressing Alt and
// the letter of each enabled, shown button that shares a letter with the menu bar opens the menu, or
// does not press the button. The keys are pressed on the window, its buttons' signals blocked, so
// nothing a button does runs (the press is seen through a button group of the check's own); each is left
// as it stood, and so is the focus, which a letter takes to its button.
QStringList lettersTakenByTheMenu(const QString& name, QWidget& window);

// The window's title, as its title bar shows it.
QString titleOf(const QWidget& window);

// Saves a picture of the window as <folder>/<name>.png when BRAIDMERE_SCREENSHOTS names a folder.
void saveScreenshot(const QString& name, QWidget& window);

// Helper buttons that Tab stops at between two boxes a person types in, where a space typed for the next
// box would press the button and every answer after it would land one box down. A helper button helps
// fill the box beside it: a push or tool button, enabled and shown, whose caption as drawn is one to three
// characters with no digit and no two letters together, a mark ("...", "?", "\u00D7") or a single
// letter ("R" for a random ID, "C" to clear a box). Its place in the Tab order is after the window's
// boxes.
QStringList helperButtonsBetweenBoxes(const QString& name, const QWidget& window);

} // namespace braidmere::test

namespace braidmere::test {

// Alt and a letter that no button, label, tab or menu of the window has, pressed in the first box of the
// window a person types in: the box that takes it as typing (the letter lands in it) is reported, and its
// text is put back.
QStringList altLetterTypesInABox(const QString& name, QWidget& window);

// The enabled, shown buttons of the window that share an Alt letter: pressing it only moves the focus
// between them, and presses none.
QStringList buttonsSharingALetter(const QString& name, const QWidget& window);

} // namespace braidmere::test

class QSize;

namespace braidmere::test {

// A pane of a screen (a scroll area inside it: the grids, lists and text boxes that scroll by design are
// no panes) that has anything to scroll, down or across, with its window maximised: the screen has all
// the room its area gives, and a pane that still scrolls hides some of what it holds.
QStringList panesScrollingMaximised(const QString& name, const QWidget& window);

// A window opened smaller than the area it belongs to, that way, while a pane of its screen has
// something to scroll down or across: opened larger, the pane would show more of what it holds.
QStringList opensSmallerWhileAPaneScrolls(const QString& name, const QWidget& window);

// The screen the CTest entry runs the sweep on: BRAIDMERE_TEST_SCREEN ("1024x704"), else the size the
// offscreen platform's screen file names (".../screen-1024x704.json"). A line saying how the given screen
// differs from it, or that the entry names none; empty when they agree.
QString screenOtherThanTheEntrys(const QSize& screen);

} // namespace braidmere::test

namespace braidmere::test {

// Child windows of the window's work area shown without their screen, its screen gone or hidden: a person
// sees an empty window, and whatever reads its screen finds none. A screen that closes takes its child
// window with it.
QStringList childWindowsWithoutTheirScreen(const QString& name, const QWidget& window);

} // namespace braidmere::test

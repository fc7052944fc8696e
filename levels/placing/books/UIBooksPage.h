#pragma once

#include "toolkit/rows/RowItem.h"

namespace game {

class BookController;

/// Five books on a shelf are put in order, either way round; the row stays packed edge to edge on the board.
class UIBooksPage : public UILevel {
public:
    /// The book that is held; one at a time.
    Ref<BookController> currentPickObj;
    Row<BookController> bookControllers;
    /// All the books side by side.
    float booksWidth = 0;
    /// The top of the board.
    float underY = 0;

    void ChekcWin();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Vec2 SlotOf(int index, BookController& book) const;
};

/// One book, with its number on its spine.
class BookController : public RowItem, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Ref<UIBooksPage> page;
};

} // namespace game

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Graphic.h"

namespace tavik {

/// Shows the menu's list of trainings a page at a time, as many rows as the panel has room for, with a
/// button to each neighbouring page. Pages rather than scrolling: the tiles are solid keys that a fingertip
/// pushes, and a row that is not shown must be neither drawn nor pushed, not only cut off.
class SimListPages : public Component {
public:
    /// Its children are the rows; they may come after the start, when the menu fills the list.
    FIELD(Ref<Object>, content);
    FIELD(int, rowsPerPage, 3);
    /// Shown only while there is a page on that side.
    FIELD(Ref<Object>, previousButton);
    FIELD(Ref<Object>, nextButton);
    /// "Page 2 of 4", while there is more than one.
    OPTIONAL_FIELD(Ref<Text>, pageText);

    void NextPage();
    OPERATION(NextPage);
    void PreviousPage();
    OPERATION(PreviousPage);
    /// Turns to the page that holds this row.
    void ShowRow(int row);

    int Page() const { return page_; }
    int PageCount() const;

    void OnStart() override;
    void OnFrame() override;

private:
    void Show();

    int page_ = 0;
    size_t rowsShown_ = 0;
};

}  // namespace tavik

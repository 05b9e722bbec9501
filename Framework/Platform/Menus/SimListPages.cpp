/*
 * Pages a list by switching whole rows on and off. The turning methods only move page_ within
 * range and then call Show, which lays out rows, buttons and page text afresh. OnFrame repeats
 * that layout when the number of children differs from the one last laid out.
 */
#include "Framework/Platform/Menus/SimListPages.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/World.h"

namespace tavik {

int SimListPages::PageCount() const {
    const int rows = content ? static_cast<int>(content->Children().size()) : 0;
    const int perPage = std::max(rowsPerPage, 1);
    // Rounds up, so 7 rows at 3 a page give (7 + 2) / 3 = 3 pages; an empty list still counts as
    // one.
    return std::max((rows + perPage - 1) / perPage, 1);
}

void SimListPages::NextPage() {
    page_ = std::min(page_ + 1, PageCount() - 1);
    Show();
}

void SimListPages::PreviousPage() {
    page_ = std::max(page_ - 1, 0);
    Show();
}

void SimListPages::ShowRow(int row) {
    page_ = std::clamp(row / std::max(rowsPerPage, 1), 0, PageCount() - 1);
    Show();
}

void SimListPages::OnStart() {
    Show();
}

void SimListPages::OnFrame() {
    // The menu fills the list once it knows who is signed in: lay out the new rows as they come.
    if (content && content->Children().size() != rowsShown_) Show();
}

void SimListPages::Show() {
    if (!content) return;
    const auto& rows = content->Children();
    rowsShown_ = rows.size();
    // Rows may have gone since the last turn, which can leave page_ past the end.
    page_ = std::clamp(page_, 0, PageCount() - 1);
    const int perPage = std::max(rowsPerPage, 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool shown = static_cast<int>(i) / perPage == page_;
        if (rows[i]->IsActiveSelf() != shown) rows[i]->SetActive(shown);
    }
    if (previousButton) previousButton->SetActive(page_ > 0);
    if (nextButton) nextButton->SetActive(page_ + 1 < PageCount());
    if (pageText) pageText->text = PageCount() > 1 ? Format("Page {} of {}", page_ + 1, PageCount()) : "";
}

}  // namespace tavik

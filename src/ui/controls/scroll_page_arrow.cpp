#include "ui/controls/scroll_page_arrow.h"

#include <algorithm>
#include <cmath>

#include "core/sound.h"
#include "platform/scene/tween.h"
#include "platform/ui/scroll_view.h"
#include "ui/controls/whole_cell_row.h"

REGISTER_COMPONENT(ScrollPageArrow);

void ScrollPageArrow::OnClickArrow() {
  const Ref<platform::ScrollView> list = e_ScrollView;
  if (!list || !list->content) return;
  const Ref<Node> view = list->viewport ? list->viewport : list->node();
  const float shown = view->size().x, hidden = list->content->size().x * list->content->local_scale().x - shown;
  if (hidden <= 0) return;
  const float from = list->NormalizedPosition().x;
  const float base = m_tween ? m_target : from;
  const Ref<WholeCellRow> row = list->content->Get<WholeCellRow>();
  if (e_PageWidth <= 0 && row && row->CellsInView() > 0) {
    // By the cells that the view holds whole, from a whole cell, so that the row comes to rest with none cut.
    const float pitch = row->Pitch(), from_cell = std::round(base * hidden / pitch);
    const float to = (from_cell + static_cast<float>(e_Direction * row->CellsInView())) * pitch;
    m_target = std::clamp(to / hidden, 0.0f, 1.0f);
  } else {
    const float page = e_PageWidth > 0 ? e_PageWidth : e_PageShare * shown;
    m_target = std::clamp(base + static_cast<float>(e_Direction) * page / hidden, 0.0f, 1.0f);
  }
  if (m_target == from) return;
  Sound::PlayDecideSE();
  // On the row's own object, which stays in the scene while this arrow hides on nearing its end: a turn runs its
  // course, where it stopped short with the arrow and went on when the arrow showed again. A tap stops either arrow's
  // turn that still runs.
  platform::Tween::StopAll(list->node());
  list->StopMovement();
  m_tween = platform::Tween::Value(list->node(), from, m_target,
                                   {.seconds = e_Seconds, .ease = platform::Ease::OutQuad}, [list](float x) {
                                     if (list) list->SetNormalizedX(x);
                                   });
}

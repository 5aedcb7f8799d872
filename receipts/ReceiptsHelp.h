#pragma once
// The help of the receipts and notices section: one topic and one text, shown
// by the year menus and by the receipt and notice cards alike.

#include <vector>

namespace domarel {

inline constexpr char kReceiptsHelpTopic[] = "Emissione di avvisi di pagamento e ricevute di affitto.";
// The five paragraphs, in order (UTF-8).
const std::vector<const char*>& ReceiptsHelpParagraphs();

}  // namespace domarel

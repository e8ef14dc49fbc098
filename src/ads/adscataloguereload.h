#pragma once

// After a posted document's transaction was rolled back, the catalogues that
// cache database rows read them again, so that nothing of the refused document
// stays in memory: the record tables' column lists, the field catalogue and
// the field manager, the field layouts and the drug catalogue.
namespace AdsCatalogueReload {
void reloadAfterRollback();
} // namespace AdsCatalogueReload

#include <functional>

namespace AdsCatalogueReload {
// Runs work (the rows of one document) in one transaction and returns its
// code. A non-zero code rolls the transaction back and reloads the
// catalogues; a transaction that cannot begin or commit gives failureCode,
// with nothing written.
int runDocumentTransaction(const char* method, int failureCode, const std::function<int()>& work);
} // namespace AdsCatalogueReload

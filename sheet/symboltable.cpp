/*
 * Keeps SymbolTable::row()'s throw out of line, with the refused value in its message.
 */
#include "symboltable.h"

#include <stdexcept>
#include <string>

namespace quillrun::symbol_table_detail {

void throwNoRow(int value) {
    throw std::out_of_range("SymbolTable has no row for value " + std::to_string(value));
}

} // namespace quillrun::symbol_table_detail

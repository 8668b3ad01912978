// The drill's verb pool (bench/pool.txt, UTF-8, one infinitive a line), read
// for the benchmarks, the fuzz seeds and the pool-wide tests.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "palomir/text.h"

namespace palomir {

// The verbs of `path` in file order; throws when the file cannot be read or a
// line is not UTF-8, so that no figure is ever produced from a partial pool.
inline std::vector<std::u16string> ReadPool(const char* path = PALOMIR_POOL_FILE) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(std::string("cannot read the verb pool ") + path);
  std::vector<std::u16string> verbs;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty()) continue;
    auto verb = DecodeUtf8(line);
    if (!verb) throw std::runtime_error("the verb pool has a line that is not UTF-8: " + line);
    verbs.push_back(std::move(*verb));
  }
  if (verbs.empty()) throw std::runtime_error(std::string("the verb pool is empty: ") + path);
  return verbs;
}

}  // namespace palomir

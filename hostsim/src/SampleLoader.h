#pragma once
// Reads a sample data set (sample.json plus the pictures beside it) into the
// simulated host's state.

#include <QString>

namespace hostsim {

struct SimState;

// Each section present in `dir`/sample.json replaces that part of `state`; relative
// paths are made absolute against `dir` and the install directory becomes
// `dir`/install. False, with `state` untouched, when the file cannot be read or is not
// a JSON object.
bool LoadSample(const QString& dir, SimState& state);

} // namespace hostsim

#pragma once
// Umbrella header of the test helpers.

#pragma once
// The folder a tour saves its pictures in, made if need be before the tour
// starts, so that a folder that cannot be had is told once, with the reason,
// instead of once for every picture.

#include <string>

// Empty when the folder exists (now) and can be written; else one sentence
// naming the folder and what is wrong.
std::string PrepareTourFolder(const std::string& folder);

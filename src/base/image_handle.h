// A decoded picture as the records keep it; the widget layer decodes and shows it.
#pragma once

#include <memory>

class QImage;

using ImageHandle = std::shared_ptr<const QImage>; // a decoded picture, or none (nullptr)

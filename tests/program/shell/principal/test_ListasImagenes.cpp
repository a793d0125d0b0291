#include "program/shell/principal/ListasImagenes.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every picture drawn is of its list's size, not blank, and unlike the
// others of its list; an index the list does not hold is an empty picture.
TEST(ListasImagenes, EachPictureIsDrawnAndTellsItselfApart) {
  const struct {
    const char* lista;
    std::function<QImage(int)> imagen;
    int lado;
    std::vector<int> indices;
    int ausente;
  } listas[] = {
      {"ilsMDI16", [](int i) { return ilsMDI16(i).pixmap(16).toImage(); }, 16,
       {1, 2, 3, 4, 5, 10, 12}, 11},
      {"ilsMDI32", [](int i) { return ilsMDI32(i).toImage(); }, 32, {1, 2, 3, 4, 5, 6, 7}, 8},
  };
  for (const auto& l : listas) {
    std::vector<QImage> vistas;
    for (const int i : l.indices) {
      const QImage imagen = l.imagen(i).convertToFormat(QImage::Format_ARGB32);
      const std::string que = std::string(l.lista) + " " + std::to_string(i);
      EXPECT_EQ(imagen.size(), QSize(l.lado, l.lado)) << que;
      bool pintada = false;
      for (int y = 0; y < imagen.height() && !pintada; ++y)
        for (int x = 0; x < imagen.width() && !pintada; ++x) pintada = qAlpha(imagen.pixel(x, y)) > 0;
      EXPECT_TRUE(pintada) << que;
      for (const QImage& otra : vistas) EXPECT_NE(imagen, otra) << que;
      vistas.push_back(imagen);
    }
    EXPECT_TRUE(l.imagen(l.ausente).isNull()) << l.lista;
  }
}

}  // namespace

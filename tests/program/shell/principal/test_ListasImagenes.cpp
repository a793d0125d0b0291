#include <QImage>
#include <QPainter>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/shell/principal/ListasImagenes.h"

namespace {

const std::vector<int> kIndices16 = {1, 2, 3, 4, 5, 10, 12};
const std::vector<int> kIndices32 = {1, 2, 3, 4, 5, 6, 7};

// With M718_CAPTURAS set to a folder, both lists are saved there as
// ListasImagenes.png, each picture three times its size on the windows' grey.
void Capturar() {
  const QString carpeta = qEnvironmentVariable("M718_CAPTURAS");
  if (carpeta.isEmpty()) return;
  QImage hoja(7 * 108, 48 + 108, QImage::Format_ARGB32);
  hoja.fill(QColor(0xE0, 0xE0, 0xE0));
  QPainter p(&hoja);
  for (std::size_t i = 0; i < kIndices16.size(); ++i)
    p.drawPixmap(QRect(int(i) * 108, 0, 48, 48), ilsMDI16(kIndices16[i]).pixmap(16));
  for (std::size_t i = 0; i < kIndices32.size(); ++i)
    p.drawPixmap(QRect(int(i) * 108, 54, 96, 96), ilsMDI32(kIndices32[i]));
  p.end();
  EXPECT_TRUE(hoja.save(carpeta + QStringLiteral("/ListasImagenes.png")));
}

// Every picture drawn is of its list's size, not blank, and unlike the
// others of its list; an index the list does not hold is an empty picture.
TEST(ListasImagenes, EachPictureIsDrawnAndTellsItselfApart) {
  const struct {
    const char* lista;
    std::function<QImage(int)> imagen;
    int lado;
    const std::vector<int>& indices;
    int ausente;
  } listas[] = {
      {"ilsMDI16", [](int i) { return ilsMDI16(i).pixmap(16).toImage(); }, 16, kIndices16, 11},
      {"ilsMDI32", [](int i) { return ilsMDI32(i).toImage(); }, 32, kIndices32, 8},
  };
  for (const auto& l : listas) {
    std::vector<QImage> vistas;
    for (const int i : l.indices) {
      const QImage imagen = l.imagen(i).convertToFormat(QImage::Format_ARGB32);
      const std::string que = std::string(l.lista) + " " + std::to_string(i);
      EXPECT_EQ(imagen.size(), QSize(l.lado, l.lado)) << que;
      bool pintada = false;
      for (int y = 0; y < imagen.height() && !pintada; ++y)
        for (int x = 0; x < imagen.width() && !pintada; ++x)
          pintada = qAlpha(imagen.pixel(x, y)) > 0;
      EXPECT_TRUE(pintada) << que;
      for (const QImage& otra : vistas) EXPECT_NE(imagen, otra) << que;
      vistas.push_back(imagen);
    }
    EXPECT_TRUE(l.imagen(l.ausente).isNull()) << l.lista;
  }
  Capturar();
}

}  // namespace

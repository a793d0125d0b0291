#pragma once
// What the import and file-validation windows show of a line run: five
// counters, each a caption, a number and a bar (every line, the records read,
// the correct, the ignored and the faulty ones), and the shared progress
// window while the run goes on.

#include <QElapsedTimer>
#include <QString>

#include <array>
#include <cstdint>

class QLabel;
class QProgressBar;
class QWidget;
struct Recuento;

class ResultadosEjecucion {
 public:
  // Creates the captions, counters and bars in `ventana`, the first row at
  // `arriba` twips, one row every 360 twips.
  ResultadosEjecucion(QWidget* ventana, int arriba);

  // Captions from the string table in the current language.
  void PonerRotulos();
  // Every bar's maximum `lineas` + 1 (1 for an empty file), values and
  // counters 0.
  void Empezar(int32_t lineas);
  void Mostrar(const Recuento& recuento);
  // A faulty or ignored record was counted: there is an error file to read.
  bool HayFallos() const;

 private:
  struct Fila {
    QLabel* rotulo;
    QLabel* numero;
    QProgressBar* barra;
  };
  std::array<Fila, 5> filas_{};
};

// The shared progress window over one run: shown with `titulo` when the run
// starts, moved on as lines pass (the window system gets its turn there, so a
// click on a Cancel button counts), closed when the run ends whichever way.
class ProgresoEjecucion {
 public:
  ProgresoEjecucion(QWidget* ventana, QString titulo);
  ~ProgresoEjecucion();
  ProgresoEjecucion(const ProgresoEjecucion&) = delete;
  ProgresoEjecucion& operator=(const ProgresoEjecucion&) = delete;

  void Empezar(int32_t lineas);
  // True when it is time to show the counters again.
  bool Toca() const;
  // The bar to line `numero`, and the window system's turn; true when the
  // progress window's Cancel was pressed.
  bool Avanzar(int32_t numero);

 private:
  QWidget* ventana_;
  QString titulo_;
  QElapsedTimer reloj_;
  int32_t mostradas_ = 0;
};

#pragma once
// The splash window: bilingual titles, the program's version and a status
// line, on screen while start-up reads the preferences and upgrades the user
// database.

#include <QDeadlineTimer>
#include <QWidget>

class QLabel;

class frmInicio_718 : public QWidget {
  Q_OBJECT

 public:
  // The shortest time the splash stays on screen.
  static constexpr int kTiempoMinimoMs = 3000;
  // The shortest time when the update check runs while the splash shows.
  static constexpr int kTiempoConComprobacionMs = 4000;
  // The two in force: what starts the program over and over (the tests)
  // shortens them.
  static inline int TiempoMinimoMs = kTiempoMinimoMs;
  static inline int TiempoConComprobacionMs = kTiempoConComprobacionMs;

  explicit frmInicio_718(QWidget* padre = nullptr);

  // Shows the window at once with its style and texts, runs the update check
  // when the stored flag asks for it, then returns when it has been on screen
  // for its minimum time, painting it meanwhile: Mostrar, then Esperar.
  void Form_Load();
  // The first half of Load: the window on screen and painted, and its
  // minimum time begun, so that start-up can work while it shows.
  void Mostrar();
  // The second half: the update check when the stored flag asks for it,
  // then the wait until the minimum time is over.
  void Esperar();

  // Shows `texto` in the status line and paints it at once.
  void MostrarEstado(const QString& texto);

 private:
  void PonerTextos();
  // Processes window events until `plazo` has passed.
  static void EsperarHasta(const QDeadlineTimer& plazo);

  QLabel* lblTitulo_;
  QLabel* lblTitulo1_;
  QLabel* lblDescripcion_;
  QLabel* lblDescripcion1_;
  QLabel* lblVersion_;
  QLabel* LblAct_;
  QLabel* lblcopy_;
  QDeadlineTimer plazo_;  // the end of the minimum time
};

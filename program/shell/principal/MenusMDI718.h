#pragma once
// The main window's menus and toolbar, by their names (mnuDeclarante,
// mnuNueDec, ..., tlbMDI), their captions, their commands, and the shared
// procedures with which other windows switch the main window's commands off
// and on.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

class MenusMDI718 : public QObject {
  Q_OBJECT

 public:
  // Builds the menu bar and the toolbar into `ventana`.
  explicit MenusMDI718(QMainWindow* ventana);

  // The menu captions from the string table in the current language.
  void AñadirCaptions();

  // A menu item or separator by name ("mnuAbrDec"); fault 730 when none
  // (Hijo.h).
  QAction* Elemento(const QString& nombre) const;
  // A menu of the menu bar by name ("mnuDeclarante"); fault 730 when none.
  QMenu* Menu(const QString& nombre) const;
  // A toolbar button by its key ("Ayuda"); fault 730 when none.
  QAction* BotonBarra(const char* clave) const;
  QToolBar* tlbMDI() const { return tlbMDI_; }

 private:
  QMenu* NuevoMenu(const char* nombre);
  QAction* NuevoElemento(QMenu* menu, const char* nombre);
  QAction* NuevoSeparador(QMenu* menu, const char* nombre);
  // Connects a menu item to its click, run under the top-level fault
  // convention with the location "MDI718.<item>_Click".
  void AlPulsar(const char* nombre, std::function<void()> clic);
  // The toolbar: a click runs the click procedure of the button's key.
  void CrearBarra();

  void mnuNueDec_Click();
  void mnuAbrDec_Click();
  void mnuEliDec_Click();
  void mnuSalir_Click();
  void mnuBackup_Click();
  void mnuRestore_Click();
  void mnuAsisOnline_Click();
  void mnuDescripAsisOnline_Click();
  void mnuConInd_Click();
  void mnuAcerca_Click();
  // A recent declarant: its returns, the header editor on the first.
  void mnuD_Click(const char* reciente);
  void mnuValFichero_Click();

  QMainWindow* ventana_;
  QToolBar* tlbMDI_ = nullptr;
  // The click procedure of each toolbar key that has one.
  std::map<QString, std::function<void()>> clicsBarra_;
};

// Every menu item (the menu-bar titles included) and every toolbar button of
// the main window off.
void DeshabilitarMenusYBotones();
// The same, except the help menu with its two items and the toolbar's last
// two buttons ("Ayuda" and "Salir").
void DeshabilitarMenusSalvoAyuda();
// Every menu item and toolbar button on.
void HabilitarMenusYBotones();
// Help, about and exit on (their menus, items and toolbar buttons), the
// others as they are: what a failed recompute of the menu state leaves.
void HabilitarAyudaYSalir();
// Access keys for the buttons of a working window: as ConTeclasDeAcceso,
// leaving out the letters of the main window's menu titles, so that Alt and
// a letter always reaches the one button meant.
QStringList TeclasDeAccesoLibres(const QStringList& rotulos);

// Each menu title of the menu bar looks off when every item of its menu is
// off (or hidden), and on otherwise; the switches above end with it.
void AjustarTitulosMenus();
// The whole main window (and its child windows) takes no input, or takes it
// again; the items keep their own states.
void DeshabilitarPrincipal();
void HabilitarPrincipal();

/*
 * Builds the main window's menus and toolbar, ties their clicks to handlers and switches them on
 * and off. Items are created without text and known by object name, which is how captions, clicks
 * and switching find them; AñadirCaptions fills in the texts and can run again for another
 * language. Menu and toolbar clicks run through AtenderEvento, with TrasEliminada for a record
 * that is gone. The free functions reach the window through MDI718::Instancia() and do nothing to
 * it when there is none.
 */
#include "program/shell/principal/MenusMDI718.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

#include <algorithm>
#include <utility>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/TeclasAcceso.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/preferencias/frmPreferencias_718.h"
#include "program/shell/principal/ListasImagenes.h"
#include "program/shell/principal/MDI718.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/ventanas/Hijo.h"

namespace {

// The menu captions, in the order the caption routine sets them.
struct Rotulo {
  const char* elemento;
  int id;
};
// Each name must be one that the constructor gives to a menu or item. Caption 128 serves both the
// assistance menu and one of its items. mnuD1 to mnuD4 have no row, so setting the captions leaves
// their texts alone.
constexpr Rotulo kRotulos[] = {
    {"mnuAyuda", 113},
    {"mnuAcerca", 114},
    {"mnuBackup", 115},
    {"mnuRestore", 116},
    {"mnuUtilidades", 117},
    {"mnuPreferencias", 118},
    {"mnuConInd", 119},
    {"mnuDeclarante", 120},
    {"mnuNueDec", 123},
    {"mnuAbrDec", 124},
    {"mnuEliDec", 125},
    {"mnuSalir", 126},
    {"mnuAsistenciaOnline", 128},
    {"mnuAsisOnline", 128},
    {"mnuDescripAsisOnline", 129},
    {"mnuValFichero", 318},
};

// The toolbar buttons in order (button i shows picture i of ilsMDI16): key
// and the caption id of the menu item it stands for, its tip.
struct Boton {
  const char* clave;
  int id;
};
// The order carries two rules: a button's position picks its picture, and Ayuda and Salir must
// stay last because CambiarMenus spares the last two by position, not by key.
constexpr Boton kBotones[] = {
    {"Nuevo", 123}, {"Abrir", 124}, {"Eliminar", 125}, {"Ayuda", 119}, {"Salir", 126},
};

const QString kVentana = QStringLiteral("MDI718");

// Switches the chosen items of `ventana`: every control named "mnu..." but
// not "mnusep...", and the buttons of every control named "tlb...", compared
// in upper case; with `salvoAyuda` the help menu, its two items and the last
// two buttons of each toolbar keep their state.
void CambiarMenus(QWidget* ventana, bool activo, bool salvoAyuda) {
  if (!ventana) return;
  static const QStringList kAyuda = {QStringLiteral("MNUAYUDA"), QStringLiteral("MNUCONIND"),
                                     QStringLiteral("MNUACERCA")};
  // The search covers the whole tree below the window, so a matching name counts at any depth.
  for (QObject* control : ventana->findChildren<QObject*>()) {
    const QString nombre = control->objectName().toUpper();
    if (nombre.startsWith(QStringLiteral("MNU")) && !nombre.startsWith(QStringLiteral("MNUSEP"))) {
      if (salvoAyuda && kAyuda.contains(nombre)) continue;
      if (auto* menu = qobject_cast<QMenu*>(control))
        menu->menuAction()->setEnabled(activo);
      else if (auto* elemento = qobject_cast<QAction*>(control))
        elemento->setEnabled(activo);
    } else if (nombre.startsWith(QStringLiteral("TLB"))) {
      if (auto* barra = qobject_cast<QToolBar*>(control)) {
        const QList<QAction*> botones = barra->actions();
        // With the five buttons, `salvoAyuda` stops the loop at 3 and leaves Ayuda and Salir
        // alone. The count is signed, so a bar with fewer than two buttons gives a negative limit
        // and no pass.
        const qsizetype cuantos = botones.size() - (salvoAyuda ? 2 : 0);
        for (qsizetype i = 0; i < cuantos; ++i) botones[i]->setEnabled(activo);
      }
    }
  }
  // The loop also switched the menu titles themselves; they are now settled from the final state
  // of their items.
  AjustarTitulosMenus();
}

// A command met the declarant it opens deleted by another copy of the
// program: the user is told, and the recent declarants are read again.
void TrasEliminada(const QString& lugar, const Kendrum::Fallo& fallo) {
  InformarFilaEliminada(kVentana, lugar, fallo, false);
  objGeneral().HabilitarMenu();
}

}  // namespace

// Items come before clicks, because AlPulsar looks its item up by name at once. The toolbar's
// handlers are only looked up when a button is clicked. The window owns this object as its QObject
// parent.
MenusMDI718::MenusMDI718(QMainWindow* ventana) : QObject(ventana), ventana_(ventana) {
  setObjectName(QStringLiteral("MenusMDI718"));

  QMenu* declarante = NuevoMenu("mnuDeclarante");
  NuevoElemento(declarante, "mnuNueDec");
  NuevoElemento(declarante, "mnuAbrDec");
  NuevoElemento(declarante, "mnuEliDec");
  NuevoSeparador(declarante, "mnuSep2");
  // The recent declarants' places and the separator after them start hidden; while hidden they do
  // not count in AjustarTitulosMenus.
  for (const char* reciente : {"mnuD1", "mnuD2", "mnuD3", "mnuD4"})
    NuevoElemento(declarante, reciente)->setVisible(false);
  NuevoSeparador(declarante, "mnuSep3")->setVisible(false);
  NuevoElemento(declarante, "mnuSalir");

  QMenu* utilidades = NuevoMenu("mnuUtilidades");
  NuevoElemento(utilidades, "mnuValFichero");
  NuevoSeparador(utilidades, "mnuSep");
  NuevoElemento(utilidades, "mnuBackup");
  NuevoElemento(utilidades, "mnuRestore");
  NuevoSeparador(utilidades, "separa1");
  NuevoElemento(utilidades, "mnuPreferencias");

  QMenu* asistencia = NuevoMenu("mnuAsistenciaOnline");
  NuevoElemento(asistencia, "mnuDescripAsisOnline");
  NuevoElemento(asistencia, "mnuAsisOnline");

  QMenu* ayuda = NuevoMenu("mnuAyuda");
  NuevoElemento(ayuda, "mnuConInd");
  NuevoElemento(ayuda, "mnuAcerca");

  AlPulsar("mnuNueDec", [this] { mnuNueDec_Click(); });
  AlPulsar("mnuAbrDec", [this] { mnuAbrDec_Click(); });
  AlPulsar("mnuEliDec", [this] { mnuEliDec_Click(); });
  AlPulsar("mnuSalir", [this] { mnuSalir_Click(); });
  AlPulsar("mnuBackup", [this] { mnuBackup_Click(); });
  AlPulsar("mnuRestore", [this] { mnuRestore_Click(); });
  AlPulsar("mnuAsisOnline", [this] { mnuAsisOnline_Click(); });
  AlPulsar("mnuDescripAsisOnline", [this] { mnuDescripAsisOnline_Click(); });
  AlPulsar("mnuConInd", [this] { mnuConInd_Click(); });
  AlPulsar("mnuAcerca", [this] { mnuAcerca_Click(); });
  AlPulsar("mnuValFichero", [this] { mnuValFichero_Click(); });
  AlPulsar("mnuPreferencias", [this] { MostrarPreferencias(ventana_); });
  // Toolbar buttons share the handlers of their menu items. The keys must match the `clave` values
  // in kBotones, or the click finds nothing to run.
  clicsBarra_[QStringLiteral("Nuevo")] = [this] { mnuNueDec_Click(); };
  clicsBarra_[QStringLiteral("Abrir")] = [this] { mnuAbrDec_Click(); };
  clicsBarra_[QStringLiteral("Eliminar")] = [this] { mnuEliDec_Click(); };
  // Capturing the bare pointer is enough: it points to a string literal, which outlives the
  // connection.
  for (const char* reciente : {"mnuD1", "mnuD2", "mnuD3", "mnuD4"})
    AlPulsar(reciente, [this, reciente] { mnuD_Click(reciente); });
  clicsBarra_[QStringLiteral("Ayuda")] = [this] { mnuConInd_Click(); };
  clicsBarra_[QStringLiteral("Salir")] = [this] { mnuSalir_Click(); };

  CrearBarra();

  // F10 opens the first menu, as in the desktop's other programs.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), ventana_);
  f10->setObjectName(QStringLiteral("atajoF10"));
  connect(f10, &QShortcut::activated, this, [this] {
    // Titles that are hidden or disabled are passed over, so F10 opens the first usable menu, or
    // nothing when there is none.
    for (QAction* menu : ventana_->menuBar()->actions()) {
      if (menu->menu() && menu->isVisible() && menu->isEnabled()) {
        ventana_->menuBar()->setActiveAction(menu);
        return;
      }
    }
  });
}

QMenu* MenusMDI718::NuevoMenu(const char* nombre) {
  QMenu* menu = ventana_->menuBar()->addMenu(QString());
  menu->setObjectName(QString::fromLatin1(nombre));
  return menu;
}

QAction* MenusMDI718::NuevoElemento(QMenu* menu, const char* nombre) {
  QAction* elemento = menu->addAction(QString());
  elemento->setObjectName(QString::fromLatin1(nombre));
  return elemento;
}

QAction* MenusMDI718::NuevoSeparador(QMenu* menu, const char* nombre) {
  QAction* separador = menu->addSeparator();
  separador->setObjectName(QString::fromLatin1(nombre));
  return separador;
}

// The item must already exist under `nombre`. The same name gives the place reported with a fault,
// as in "MDI718.mnuSalir_Click".
void MenusMDI718::AlPulsar(const char* nombre, std::function<void()> clic) {
  const QString lugar = kVentana + u'.' + QString::fromLatin1(nombre) + QStringLiteral("_Click");
  connect(Elemento(QString::fromLatin1(nombre)), &QAction::triggered, this,
          [lugar, clic = std::move(clic)] {
            AtenderEvento(kVentana, lugar, clic,
                          [&lugar](const Kendrum::Fallo& f) { TrasEliminada(lugar, f); });
          });
}

void MenusMDI718::CrearBarra() {
  tlbMDI_ = ventana_->addToolBar(QString());
  tlbMDI_->setObjectName(QStringLiteral("tlbMDI"));
  tlbMDI_->setMovable(false);
  tlbMDI_->setIconSize(QSize(16, 16));
  tlbMDI_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Starts at 1 to match ilsMDI16: Nuevo takes picture 1 and Salir picture 5.
  int indice = 1;
  for (const Boton& b : kBotones) {
    const QString clave = QString::fromLatin1(b.clave);
    QAction* boton = tlbMDI_->addAction(ilsMDI16(indice++), QString());
    // BotonBarra finds the button by this name. It also begins with "tlb", but CambiarMenus
    // ignores it there, since it is no toolbar, and reaches the button through the bar's actions.
    boton->setObjectName(QStringLiteral("tlbMDI_") + clave);
    boton->setData(clave);
    connect(boton, &QAction::triggered, this, [this, clave] {
      const QString lugar = QStringLiteral("MDI718.tlbMDI_ButtonClick");
      AtenderEvento(
          kVentana, lugar,
          [this, clave] {
            // A key without a handler is ignored.
            const auto clic = clicsBarra_.find(clave);
            if (clic != clicsBarra_.end()) clic->second();
          },
          [&lugar](const Kendrum::Fallo& f) { TrasEliminada(lugar, f); });
    });
  }
}

// The plain captions go in first and replace any title left by an earlier run, so the access
// letters are worked out from fresh texts in the current language.
void MenusMDI718::AñadirCaptions() {
  for (const Rotulo& r : kRotulos) {
    const QString nombre = QString::fromLatin1(r.elemento);
    const QString& texto = Texto(r.id);
    // A menu of the menu bar takes the caption as its title, an item as its
    // text.
    if (auto* menu = qobject_cast<QMenu*>(Hijo<QObject>(ventana_, nombre)))
      menu->setTitle(texto);
    else
      Elemento(nombre)->setText(texto);
  }
  // The top-level menus open with Alt and a letter of their caption.
  QList<QAction*> menus;
  QStringList titulos;
  for (QAction* menu : ventana_->menuBar()->actions()) {
    if (!menu->menu()) continue;
    menus << menu;
    titulos << menu->text();
  }
  // All titles are passed together, as their letters depend on one another. The two lists run in
  // step, so `titulos[i]` goes back to `menus[i]`; the result must keep the order and the count.
  titulos = ConTeclasDeAcceso(titulos);
  for (qsizetype i = 0; i < menus.size(); ++i) menus[i]->setText(titulos[i]);
  // A caption's & marks its access letter and has no place in a tip. It is removed from a copy,
  // which leaves the string table's text as it was.
  for (const Boton& b : kBotones)
    BotonBarra(b.clave)->setToolTip(QString(Texto(b.id)).remove(u'&'));
}

QAction* MenusMDI718::Elemento(const QString& nombre) const {
  return Hijo<QAction>(ventana_, nombre);
}

QMenu* MenusMDI718::Menu(const QString& nombre) const { return Hijo<QMenu>(ventana_, nombre); }

QAction* MenusMDI718::BotonBarra(const char* clave) const {
  return Hijo<QAction>(tlbMDI_, QStringLiteral("tlbMDI_") + QLatin1String(clave));
}

void DeshabilitarMenusYBotones() { CambiarMenus(MDI718::Instancia(), false, false); }

void DeshabilitarMenusSalvoAyuda() { CambiarMenus(MDI718::Instancia(), false, true); }

// Switches on everything that matches by name, including items that were off before; no earlier
// state is remembered or restored.
void HabilitarMenusYBotones() { CambiarMenus(MDI718::Instancia(), true, false); }

void HabilitarAyudaYSalir() {
  const MDI718* principal = MDI718::Instancia();
  const MenusMDI718* menus = principal ? principal->Menus() : nullptr;
  if (!menus) return;
  // The Declarante menu is included because mnuSalir sits in it and could not be reached under a
  // disabled title. Its other items keep their state.
  for (const char* nombre : {"mnuAyuda", "mnuDeclarante"})
    menus->Menu(QString::fromLatin1(nombre))->menuAction()->setEnabled(true);
  for (const char* nombre : {"mnuConInd", "mnuAcerca", "mnuSalir"})
    menus->Elemento(QString::fromLatin1(nombre))->setEnabled(true);
  for (const char* clave : {"Ayuda", "Salir"}) menus->BotonBarra(clave)->setEnabled(true);
  AjustarTitulosMenus();
}

// Puts the main window's menu titles ahead of `rotulos`, so that both are given letters in one
// pass, then cuts the titles off again. With four titles and two labels, six go in and mid(4)
// returns the last two. Without a main window the labels stand alone.
QStringList TeclasDeAccesoLibres(const QStringList& rotulos) {
  QStringList titulos;
  if (const MDI718* principal = MDI718::Instancia())
    for (const QAction* titulo : principal->menuBar()->actions())
      if (titulo->menu()) titulos << titulo->text();
  return ConTeclasDeAcceso(titulos + rotulos).mid(titulos.size());
}

// A title is enabled exactly when its menu has at least one item that is visible, enabled and not
// a separator; an empty menu is therefore disabled. Run it after any change to the items, since
// the titles do not follow by themselves.
void AjustarTitulosMenus() {
  MDI718* principal = MDI718::Instancia();
  if (!principal) return;
  for (QAction* titulo : principal->menuBar()->actions()) {
    const QMenu* menu = titulo->menu();
    if (!menu) continue;
    const QList<QAction*> elementos = menu->actions();
    titulo->setEnabled(std::any_of(elementos.begin(), elementos.end(), [](const QAction* a) {
      return !a->isSeparator() && a->isVisible() && a->isEnabled();
    }));
  }
}

void DeshabilitarPrincipal() {
  if (MDI718* principal = MDI718::Instancia()) principal->setEnabled(false);
}

// Enabling sends EnabledChange to the window, and MDI718::changeEvent answers it with
// AjustarTitulosMenus, so no call is needed here.
void HabilitarPrincipal() {
  if (MDI718* principal = MDI718::Instancia()) principal->setEnabled(true);
}

// The main window's menu state: which commands are on, and the items of the
// four most recent declarants.
#include <QAction>
#include <QToolBar>

#include <algorithm>

#include "library/data/Registro.h"
#include "library/data/cDatosGenerales.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/principal/MDI718.h"
#include "program/shell/principal/MenuDeclarantes.h"
#include "program/shell/principal/MenusMDI718.h"
#include "program/shell/principal/VentanasTrabajo.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/ventanas/Enganche.h"

namespace {

// A menu caption shows "&" as a mnemonic unless it is doubled.
QString TextoMenu(const QString& texto) {
  return QString(texto).replace(u'&', QStringLiteral("&&"));
}

}  // namespace

void cGeneral::InicializarContadores() {
  ConLugarYSalto(QStringLiteral("cGeneral.InicializarContadores"), [this] {
    auto datos = Kendrum::Registro::Crear<Kendrum::cDatosGenerales>(
        QStringLiteral("Kendrum.cDatosGenerales"));
    datos->mdbmod = RutaMdbMod;
    ContadorDeclarantes = datos->NumeroDeclarantes();
  });
}

void cGeneral::HabilitarMenu() {
  // While a working window is open the commands stay as it locked them: the
  // last one to close brings them back.
  if (AplicarBloqueoTrabajo()) return;
  try {
    RecalcularMenu();
  } catch (...) {
    // Whatever failed (a damaged database under the program), the user can
    // still read the help, see the about window and leave.
    HabilitarAyudaYSalir();
    throw;
  }
}

void cGeneral::RecalcularMenu() {
  const Kendrum::Valor ultimos = Enganche<MenuDeclarantes>::Actual().UltimosDeclarantes();
  HabilitarMenusYBotones();
  MDI718* principal = MDI718::Instancia();
  if (!principal) return;
  const auto elemento = [principal](const QString& nombre) {
    return principal->findChild<QAction*>(nombre);
  };
  for (const char* nombre : {"mnuD1", "mnuD2", "mnuD3", "mnuD4", "mnuSep3"})
    elemento(QString::fromLatin1(nombre))->setVisible(false);

  const bool hay = !ultimos.EsNulo();
  const QList<QAction*> botones =
      principal->findChild<QToolBar*>(QStringLiteral("tlbMDI"))->actions();
  for (int i = 0; i < botones.size(); ++i) botones[i]->setEnabled(hay || (i != 1 && i != 2));
  elemento(QStringLiteral("mnuAbrDec"))->setEnabled(hay);
  elemento(QStringLiteral("mnuEliDec"))->setEnabled(hay);

  InicializarContadores();
  int n = ContadorDeclarantes >= 4 ? 4 : (ContadorDeclarantes > 0 ? ContadorDeclarantes : 0);
  // The count and the list are two reads; another copy of the program may
  // add or delete a declarant between them.
  if (!hay)
    n = 0;
  else
    n = std::min(n, ultimos.matriz().UBound(2));
  for (int k = 1; k <= n; ++k) {
    const Kendrum::Matriz& filas = ultimos.matriz();
    QAction* reciente = elemento(QStringLiteral("mnuD%1").arg(k));
    reciente->setData(filas(0, k).Texto());
    reciente->setText(TextoMenu(filas(1, k).Texto() + QStringLiteral(" - ") + filas(2, k).Texto()));
    reciente->setVisible(true);
  }
  if (n > 0) elemento(QStringLiteral("mnuSep3"))->setVisible(true);
  AjustarTitulosMenus();
}

/*
 * Turns two constant lists, the help topics and the tournament news pages, into table rows, texts
 * and small HTML pages. A topic's index ties its outputs together: RowsHelp puts it in the row
 * both as key and as title number, and TextsHelp gives the title under that same number. The row
 * also names the page that WriteHelpDemo writes, so the three functions have to read the same
 * list. The news pages follow the same path to disk from their own list.
 */
#include "tools/demo/HelpDemo.h"

#include <filesystem>

#include "tools/guiscript/HtmlMarkupWriter.h"

namespace vyr_demo {

namespace {

// In the list below, the index's thousands repeat the category: 2001 belongs to category 2.
struct STheme {
    int index;
    int category;
    const char* title;
    const char* file;
    const char* text;
};

// These numbers share one id space with the topics' indexes in TextsHelp, so a category must not
// take a number that a topic uses.
constexpr std::pair<int, const char*> kCategories[] = {{1, "Primeros pasos"}, {2, "Combate"}, {3, "Objetos"}};

constexpr STheme kThemes[] = {
    {1001, 1, "Tu personaje", "estado.htm",
     "La barra de arriba a la izquierda muestra tu vida (rojo), tu energía (azul) y tu nivel."},
    {1002, 1, "Moverse por el mundo", "mover.htm",
     "Camina con W, A, S y D; la rueda del ratón acerca y aleja la cámara."},
    {1003, 1, "El minimapa", "minimapa.htm",
     "Arriba a la derecha ves los alrededores: los monstruos en rojo, los personajes en azul."},
    {2001, 2, "Atacar a un monstruo", "atacar.htm", "Pulsa sobre un monstruo para elegirlo y otra vez para atacarlo."},
    {2002, 2, "Habilidades", "habilidades.htm", "Las habilidades se lanzan desde la barra rápida."},
    {3001, 3, "La bolsa", "bolsa.htm", "La bolsa guarda tus objetos; arrastra uno para moverlo."},
    {3002, 3, "El equipo", "equipo.htm", "Lleva el objeto a su ranura de equipo para ponértelo."},
};

} // namespace

vyr_tables::TableData RowsHelp()
{
    // The second braces start the table without rows; each row added below must give its five
    // cells in the order of these column names.
    vyr_tables::TableData rows{{"Help_Tblidx", "Category", "Help_Title", "Help_HTML_Name", "Condition_Check"}, {}};
    // The title cell holds a text number, not the title itself: "Moverse por el mundo" becomes
    // 1002, 1, 1002, mover.htm, 255.
    for (const STheme& theme : kThemes)
        rows.rows.push_back({std::to_string(theme.index), std::to_string(theme.category), std::to_string(theme.index),
                              theme.file, "255"});
    return rows;
}

std::vector<std::pair<std::uint32_t, std::string>> TextsHelp()
{
    std::vector<std::pair<std::uint32_t, std::string>> textList;
    // Categories go in first under 1 to 3, then the topics from 1001 on, so the two loops give no
    // number twice.
    for (const auto& [number, name] : kCategories)
        textList.push_back({static_cast<std::uint32_t>(number), name});
    for (const STheme& theme : kThemes)
        textList.push_back({static_cast<std::uint32_t>(theme.index), theme.title});
    return textList;
}

bool WriteHelpDemo(const std::string& dataFolder)
{
    const std::filesystem::path help = std::filesystem::path(dataFolder) / "script" / "help";
    std::error_code ec;
    // This overload reports a failure in ec instead of throwing, and a folder that already exists
    // is no error.
    std::filesystem::create_directories(help, ec);
    for (const STheme& theme : kThemes) {
        // A new writer for each topic, so that a page holds just its own title and text. The first
        // page that fails ends the run, and those written before it stay on disk.
        vyr_guiscript::HtmlMarkupWriter helpPage;
        helpPage.Font("Default", 14, "ffaa32").Text(theme.title).EndFont().Br().Br();
        helpPage.Font("Default", 11, "ffffff").Text(theme.text).EndFont().Br();
        if (!helpPage.Write((help / theme.file).string()))
            return false;
    }
    return true;
}

const std::vector<TournamentNewsPage>& TournamentNewsPages()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<TournamentNewsPage> pages{
        {"Request", "inscripcion.htm", "Inscripciones abiertas", "Apúntate en el tablón antes del cierre."},
        {"NewsRandom_1", "cuadro_1.htm", "Empieza el cuadro", "Los mejores de la fase previa pelean ya."},
        {"NewsRandom_2", "cuadro_2.htm", "Combates de hoy", "Mira el cuadro para ver quién sigue."},
        {"NewsRandom_3", "cuadro_3.htm", "Sorpresa en la arena", "Un debutante elimina al favorito."},
        {"NewsRandom_4", "cuadro_4.htm", "Llega la semifinal", "Solo quedan cuatro luchadores."},
        {"NewsRandom_5", "cuadro_5.htm", "Noche de final", "El público llena las gradas."},
        {"Award", "premios.htm", "Entrega de premios", "Los campeones suben al podio."},
    };
    return pages;
}

bool WriteTournamentNewsPages(const std::string& folder)
{
    const std::filesystem::path root = std::filesystem::path(folder) / "script" / "oskarutolvar";
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    for (const TournamentNewsPage& page : TournamentNewsPages()) {
        vyr_guiscript::HtmlMarkupWriter html;
        html.Font("Default", 14, "ffd24a").Text(page.headline).EndFont().Br().Br();
        html.Font("Default", 11, "ffffff").Text(page.line).EndFont().Br();
        if (!html.Write((root / page.file).string()))
            return false;
    }
    return true;
}

} // namespace vyr_demo

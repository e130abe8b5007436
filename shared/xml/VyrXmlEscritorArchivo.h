// pugixml writer into an open file.
#pragma once

#include <cstdio>

#include <pugixml.hpp>

namespace vyrxml {

class EscritorArchivo : public pugi::xml_writer
{
public:
    explicit EscritorArchivo(std::FILE* file) : m_file(file) {}
    void write(const void* datos, size_t tamano) override { std::fwrite(datos, 1, tamano, m_file); }

private:
    std::FILE* m_file;
};

} // namespace vyrxml

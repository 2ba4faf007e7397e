#pragma once
// One request to the service's base address: a GET of a path, or a POST of a URL-encoded form
// whose fields go out in the order given.
#include <string>
#include <utility>
#include <vector>

namespace ember {

struct HttpRequest {
    enum class Method { Get, PostForm };
    using Field = std::pair<std::string, std::string>;

    Method method = Method::Get;
    std::string path;  // below the base address, starting with "/"
    std::vector<Field> form;

    static HttpRequest Get(std::string path) { return {Method::Get, std::move(path), {}}; }
    static HttpRequest Post(std::string path, std::vector<Field> form) {
        return {Method::PostForm, std::move(path), std::move(form)};
    }
};

}  // namespace ember

/*
 * Turns the events of yaml-cpp's parser into a tree of `Node`s. A stack holds the lists and maps
 * that are still open: starting one pushes it, ending one pops it and adds it to the one below,
 * and texts and nulls are added at once. Every failure met on the way leaves as a `ContentError`
 * with a path and a line counted from 1.
 */
#include "Engine/Core/Content/Yaml.h"

#include <yaml-cpp/emitterstyle.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <fstream>

namespace tavik {
namespace {

using File = std::pair<const std::string, std::string>;

constexpr size_t kDeepestNesting = 64;

/// Builds our nodes straight from the parser's events.
class TreeBuilder : public YAML::EventHandler {
public:
    // The bottom of the stack is a placeholder that receives the document's top value. Its kind is
    // Null, so `Add` does not take that value for a key.
    explicit TreeBuilder(const File& file) : file_{file} { open_.push_back({.file = &file}); }

    Node Result() { return open_[0].items.empty() ? std::move(open_[0]) : std::move(open_[0].items[0]); }

private:
    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override {
        // The parser marks an empty value where the next token is; its key says more.
        Node node = Begin(Node::Kind::Null, mark);
        const Node& parent = open_.back();
        if (parent.kind == Node::Kind::Map && parent.items.size() % 2) node.line = parent.items.back().line;
        Add(std::move(node));
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        Fail(mark.line + 1, "aliases are not supported: use a prefab or a parameter");
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                  const std::string& text) override {
        Node node = Begin(Node::Kind::Text, mark);
        node.text = text;
        Add(std::move(node));
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        open_.push_back(Begin(Node::Kind::List, mark));
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                    YAML::EmitterStyle::value) override {
        open_.push_back(Begin(Node::Kind::Map, mark));
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Node Begin(Node::Kind kind, const YAML::Mark& mark) const {
        // The stack size includes the placeholder, so 64 lists or maps can be open at once, but
        // anything inside the 64th fails.
        if (open_.size() > kDeepestNesting) Fail(mark.line + 1, "nested too deeply");
        // The node points at `file_` without copying it, so the pair given to `ParseYaml` must
        // outlive the tree. The parser counts lines from 0.
        return {.kind = kind, .file = &file_, .line = mark.line + 1};
    }

    void Close() {
        // The node has to leave the stack first, so that `Add` finds its parent on top.
        Node node = std::move(open_.back());
        open_.pop_back();
        Add(std::move(node));
    }

    void Add(Node node) {
        std::vector<Node>& siblings = open_.back().items;
        // A map stores keys and values in turn, so an even count means that a key comes next:
        // after `a: 1` there are two items, and the third is a key.
        if (open_.back().kind == Node::Kind::Map && siblings.size() % 2 == 0) {
            if (node.kind != Node::Kind::Text) Fail(node.line, "a key must be a text");
            for (size_t i = 0; i < siblings.size(); i += 2) {
                if (siblings[i].text == node.text) Fail(node.line, Format("'{}' is given twice", node.text));
            }
        }
        siblings.push_back(std::move(node));
    }

    [[noreturn]] void Fail(int line, std::string message) const {
        throw ContentError{{{file_.second, line, std::move(message)}}};
    }

    const File& file_;
    std::vector<Node> open_;
};

}  // namespace

Node ParseYaml(const File& file) {
    std::ifstream stream{file.second};
    if (!stream) throw ContentError{{{file.second, 1, "cannot read this file"}}};
    try {
        TreeBuilder builder{file};
        YAML::Parser{stream}.HandleNextDocument(builder);
        return builder.Result();
    } catch (const YAML::Exception& error) {
        throw ContentError{{{file.second, std::max(error.mark.line, 0) + 1, error.msg}}};
    } catch (const std::ios_base::failure&) {
        throw ContentError{{{file.second, 1, "cannot read this file"}}};
    }
}

}  // namespace tavik

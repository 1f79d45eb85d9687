// The quote template's fake trade server and byte writers, compiled here too: quote M6's
// screens talk to the same kind of servlet.
#include "../QuoteTemplate/QuoteTestExchange.cpp"

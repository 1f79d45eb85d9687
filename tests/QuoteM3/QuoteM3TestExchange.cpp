// The quote template's fake trade server and byte writers (scripts per protocol, replies
// by hand), compiled here too: quote M3 is a quote module and its tests talk to the same
// kind of servlet.
#include "../QuoteTemplate/QuoteTestExchange.cpp"

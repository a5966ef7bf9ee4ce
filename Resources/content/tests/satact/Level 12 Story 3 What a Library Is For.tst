1. The main purpose of Passage 1 is to
   A. describe the history of public libraries and of their reading rooms.
   B. criticize libraries for buying too few books for young readers.
   C. propose new activities that libraries could offer to teenagers.
  *D. argue that libraries should keep quiet spaces for sustained thought.
2. The author of Passage 1 begins with a memory from age fifteen mainly in order to
   A. show that the author was an unusually gifted and serious young student.
  *B. illustrate through personal experience the value of a silent library.
   C. explain why the author later chose to become a librarian.
   D. suggest that teenagers today no longer enjoy reading novels.
3. The author of Passage 1 calls a quiet library a public room of one's own mainly to suggest that it
  *A. gives people who lack private space a place for undisturbed thought.
   B. should be open only to members who pay to use a private reading room.
   C. is chiefly useful to people who already have offices of their own.
   D. should be divided into small rooms that readers can reserve.
4. According to Passage 1, the people who most need a quiet library are those who
   A. prefer printed books to the screens of their own devices.
   B. have retired and have a great deal of free time to read.
  *C. cannot create a quiet place for themselves anywhere else.
   D. come to the library for classes, studios and game nights.
5. The author of Passage 2 mentions books chained to desks in order to
   A. show that early libraries were better protected than modern ones.
   B. criticize the librarians of the past for mistrusting their own readers.
   C. explain why so many valuable early books have survived intact.
  *D. support the claim that libraries have changed a great deal over time.
6. According to Passage 2, many people visit libraries today in order to
  *A. use computers and get help with tasks such as applying for jobs.
   B. avoid paying for the books and films they would otherwise buy.
   C. hear lectures given by well-known authors about their newest books.
   D. find a quiet place to rest for an hour during the working day.
7. The author of Passage 2 would most likely say that a library fails its quiet readers when it
   A. offers classes, computers and other new services to the public.
  *B. does not give each of its services a properly separated space.
   C. allows children and their families to use the building at all.
   D. spends its budget on computers instead of on printed books.
8. How would the author of Passage 2 most likely respond to the claim in Passage 1 that libraries have given up silence by becoming more active?
   A. By agreeing that libraries should stop offering classes and other events
   B. By arguing that silence has never had much value in a library
  *C. By suggesting that the fault lies in poor design, not in the services
   D. By claiming that most visitors would rather have noise than quiet
9. Both authors would most likely agree that
   A. the silent reading room is one of the oldest library traditions.
   B. libraries should stop changing and return to their earlier form.
   C. community events are now the main purpose of a public library.
  *D. libraries are especially important to people with few resources.
10. Which choice best describes the relationship between the two passages?
   A. Passage 2 supplies historical evidence that supports Passage 1
  *B. Passage 2 challenges a premise of Passage 1 but shares its concern
   C. Passage 2 tells a personal story that contradicts Passage 1
   D. Both passages argue that libraries should become community centers

CQelTSTrigger
{
    tid = "17";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActMail
            {
                dtidx = "-1";
                icnt = "255";
                itidx = "-1";
                kolda = "-1";
                stidx = "-1";
                taid = "255";
            }
        }
    }
}

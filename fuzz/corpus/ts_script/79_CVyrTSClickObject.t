CQelTSTrigger
{
    tid = "79";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSClickObject
            {
                widx = "-1";
            }
        }
    }
}

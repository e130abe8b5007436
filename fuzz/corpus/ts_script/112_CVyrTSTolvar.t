CQelTSTrigger
{
    tid = "112";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSTolvar
            {
            }
        }
    }
}
